// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file was not written, in the program's own German words, for the
// usual causes; the system's text only as the detail.

#include "fileout/filefailure.h"
#include "testhelpers.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// Provokes one cause of a failed save per data row, in a fresh temporary folder, and checks the
// German sentence fileFailure gives for it. The row's situation picks the path, a QSaveFile then
// tries to write there and has to fail, and the path and the file object go to fileFailure
// together. The expected sentence carries %1 for the temporary folder, whose name is known only at
// run time.
class FileFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheCause_data();
    void namesTheCause();
};

void FileFailureTest::namesTheCause_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason"); // %1: the temporary folder, native

    QTest::newRow("folder missing") << "missing" << "Den Ordner „%1/fehlt“ gibt es nicht.";
    QTest::newRow("folder is a file") << "behind a file" << "„%1/kein Ordner“ ist eine Datei, kein Ordner.";
    // The same sentence as one row up: it names the file that stands in the way, not the folder
    // „tiefer“ that would come after it.
    QTest::newRow("deeper below a file") << "below a file" << "„%1/kein Ordner“ ist eine Datei, kein Ordner.";
    QTest::newRow("name too long") << "long name"
                                   << QStringLiteral("Der Dateiname „%1.png“ ist nicht erlaubt: zu lang oder mit Zeichen, "
                                                     "die ein Dateiname nicht enthalten darf.")
                                          .arg(QString(300, QLatin1Char('a')));
    QTest::newRow("a folder of that name") << "folder named so" << "„%1/Würfel.png“ ist ein Ordner.";
    QTest::newRow("no permission") << "read-only folder" << "Sie dürfen im Ordner „%1/gesperrt“ keine Dateien anlegen.";
}

void FileFailureTest::namesTheCause()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (situation == QLatin1String("missing")) {
        path = folder.filePath(QStringLiteral("fehlt/Würfel.png"));
    } else if (situation == QLatin1String("behind a file")) {
        path = pathBehindAFile(folder.path(), QStringLiteral("Würfel.png"));
    } else if (situation == QLatin1String("below a file")) {
        path = pathBehindAFile(folder.path(), QStringLiteral("tiefer/Würfel.png"));
    } else if (situation == QLatin1String("long name")) {
        path = folder.filePath(QString(300, QLatin1Char('a')) + QStringLiteral(".png"));
    } else if (situation == QLatin1String("folder named so")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Würfel.png")));
        path = folder.filePath(QStringLiteral("Würfel.png"));
    } else {
#ifdef Q_OS_WIN
        QSKIP("a folder's read-only flag does not keep files out of it on Windows");
#else
        // Permission bits do not bind root, so nothing would fail; the skip covers this data row
        // alone.
        if (geteuid() == 0)
            QSKIP("root may write into any folder");
#endif
        const QString locked = folder.filePath(QStringLiteral("gesperrt"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("gesperrt")));
        // Listing and entering stay allowed, creating does not. The empty folder can still be
        // cleared away, as that needs write access only to its parent.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        path = locked + QStringLiteral("/Würfel.png");
    }

    // Where the name fails may be the opening or only the renaming at the end.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write("PNG") == 3 && file.commit();
    QVERIFY(!written);
    const FileFailure failure = fileFailure(path, file);
    // The long-name row got its 300 letters in the data function and has no %1 left, so it is
    // compared as it stands.
    if (reason.contains(QLatin1String("%1"))) {
        // The message names the path as the system writes it ("C:\…\fehlt").
        reason = reason.arg(folder.path());
        reason.replace(QLatin1Char('/'), QDir::separator());
    }
    QCOMPARE(failure.reason, reason);
    QVERIFY(failure.reason.endsWith(QLatin1Char('.')));
    QVERIFY(!failure.systemText.isEmpty());
    // QSaveFile's temporary file bears the target's name plus a suffix, so the filter finds a
    // leftover too; QDir::Files leaves out the folder named Würfel.png.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter(QStringLiteral("Würfel")), QStringList());
}

QTEST_MAIN(FileFailureTest)
#include "tst_filefailure.moc"
