/*
 * Gathers the lines tab's widgets into one struct of typed pointers for the tests. The grid comes
 * from the tab's own accessor, and every other control is looked up once by object name at
 * construction. Unlike the figure tab's struct, nothing here checks that a control was found: a
 * missing one leaves a null field, which a test meets only when it uses that field.
 */
#pragma once

// The lines tab's controls as the tests reach them: by their object names.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/lines/free_lines_tab.h"
#include "app/window/string_grid.h"

namespace quiltmark {

struct LinesControls {
    // The fields are initialised in declaration order, starting with grid, and this list follows
    // that order.
    explicit LinesControls(const FreeLinesTab* tab)
        : grid(tab->Grid()),
          addRowButton(Find<QToolButton>(tab, "VrijLijnPlus")),
          removeRowButton(Find<QToolButton>(tab, "VrijLijnMin")),
          helpButton(Find<QToolButton>(tab, "VrijeLijnHelp")),
          typeBox(Find<QComboBox>(tab, "VrijeLijnType")),
          unitsBox(Find<QComboBox>(tab, "VrijeLijnUnits")),
          nameEdit(Find<QLineEdit>(tab, "NaamVrijeLijnArcering")),
          createHatchButton(Find<QPushButton>(tab, "VrijeLijnMaakHatch")),
          previewButton(Find<QPushButton>(tab, "PreviewVrijeLijnButton")),
          writeForBox(Find<QComboBox>(tab, "WriteForBox")),
          libraryButton(Find<QPushButton>(tab, "VrijeLijnLibrary")),
          saveIntoLibraryButton(Find<QPushButton>(tab, "VrijeLijnSaveIntoLibrary")),
          transformButton(Find<QPushButton>(tab, "TransformButton")),
          tidyButton(Find<QPushButton>(tab, "TidyButton")) {}

    StringGrid* grid;
    QToolButton* addRowButton;
    QToolButton* removeRowButton;
    QToolButton* helpButton;
    QComboBox* typeBox;
    QComboBox* unitsBox;
    QLineEdit* nameEdit;
    QPushButton* createHatchButton;
    QPushButton* previewButton;
    QComboBox* writeForBox;
    QPushButton* libraryButton;
    QPushButton* saveIntoLibraryButton;
    QPushButton* transformButton;
    QPushButton* tidyButton;

private:
    template <typename Widget>
    static Widget* Find(const FreeLinesTab* tab, const char* name) {
        // Returns null when no descendant has both this name and this type.
        return tab->findChild<Widget*>(QString::fromLatin1(name));
    }
};

}  // namespace quiltmark
