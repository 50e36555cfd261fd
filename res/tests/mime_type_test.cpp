// The file type of the save slots as a desktop's file manager sees it: the
// shared-mime-info database in XDG_DATA_DIRS (set up by check_mime.cmake with
// the installed type) names the slot files, and only them.
#include <QMimeDatabase>
#include <QTest>

class MimeTypeTest : public QObject {
  Q_OBJECT
private slots:
  void slotFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isSave");
    QTest::newRow("slot 1") << "Saveda01.s6" << true;
    QTest::newRow("slot 10") << "Saveda10.s6" << true;
    QTest::newRow("in a folder") << "/games/Velo 3/Saveda05.s6" << true;
    // No case variants here: the type's glob is case-sensitive (the database
    // check sees its "cs" flag), but update-mime-database 2.2 also writes it
    // without the flag, so the database matches "saveda01.s6" too. Such a
    // file then gets the window's "not a save" message.
    QTest::newRow("backup copy") << "Saveda01.s6.bak" << false;
    QTest::newRow("other suffix") << "Saveda01.sav" << false;
    QTest::newRow("other prefix") << "Loadda01.s6" << false;
  }

  void slotFiles() {
    QFETCH(QString, name);
    QFETCH(bool, isSave);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == QLatin1String(FINDVELO_SAVE_MIME_TYPE), isSave);
    if (isSave) QVERIFY(!type.comment().isEmpty());
  }
};

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "mime_type_test.moc"
