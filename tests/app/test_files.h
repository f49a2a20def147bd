#pragma once

// Files as the window tests look at them: whole contents, folder listings and
// the fixtures under tests/data/app.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace quiltmark::testing {

inline QString FixturePath(const char* name) {
    return QStringLiteral(QUILTMARK_TEST_DATA "/app/") + QString::fromLatin1(name);
}

// The whole file, or "<missing>" when it cannot be read.
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

inline void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of the folder, hidden ones included, by name.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace quiltmark::testing
