#pragma once

// The library browser: every pattern of a library file in a list, with its
// name, description and a small picture, narrowed by a filter as the user
// types; the pattern chosen is what the lines tab loads.
//
// The list is there at once; the pictures are drawn on worker threads and
// appear as they are ready, so that a library of a thousand patterns opens in
// well under a second and stays responsive while its pictures follow.

#include <QDialog>
#include <QImage>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/pat_library.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;

namespace quiltmark {

class LibraryModel;

class LibraryBrowser : public QDialog {
    Q_OBJECT
public:
    // The side of a pattern's picture, in pixels.
    static constexpr int kPictureSide = 56;

    explicit LibraryBrowser(QWidget* owner);
    ~LibraryBrowser() override;

    // Lists the patterns of a library file's bytes and starts drawing their
    // pictures; `fileName` is shown above the list.
    void ShowLibrary(const QString& fileName, std::string bytes);

    QLabel* LibraryFileLabel;
    QLineEdit* LibraryFilterEdit;
    QListView* LibraryPatternList;
    QLabel* LibraryCountLabel;
    QPushButton* LibraryOpenButton;
    QPushButton* LibraryCloseButton;

    const PatLibrary& Library() const { return *library_; }
    // The patterns the filter lets through, by their index in the library.
    std::vector<int> ShownPatterns() const;
    // Shows only the patterns whose name or description holds `text`
    // (letter case ignored); as typing into the filter field does.
    void SetFilter(const QString& text);
    // Selects the pattern of that index in the library (when it is shown).
    void SelectPattern(int index);
    // The selected pattern's index in the library, or -1.
    int ChosenIndex() const;
    // The selected pattern as a file of its own (with the units and type
    // lines that apply to it); empty when none is selected.
    std::string ChosenPatternText() const;

    // The picture of pattern `index`; a null image until it is drawn.
    QImage Picture(int index) const;
    int PicturesReady() const { return picturesReady_; }

signals:
    // The picture of the last pattern arrived.
    void allPicturesReady();

private:
    void ChooseSelected();
    void UpdateCount();
    void UpdateOpenButton();
    void DrawPictures();
    void TakePictures(int first, const std::vector<QImage>& pictures);

    std::shared_ptr<const PatLibrary> library_;
    std::string bytes_;
    LibraryModel* model_ = nullptr;
    QSortFilterProxyModel* filter_ = nullptr;
    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    int picturesReady_ = 0;
};

}  // namespace quiltmark
