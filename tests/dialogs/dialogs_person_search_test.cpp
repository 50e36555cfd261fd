// The officer card and the name search that fills it from a save.
#include "dialogs.h"
#include "modal_driver.h"
#include "save_builder.h"

#include "codepage.h"
#include "text_store.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace velo::ui;
using velo::test::MessageSeen;
using velo::test::ModalDriver;
using velo::test::SaveBuilder;

namespace {

// Converts test text to code page 949. qFatal stops the whole run when a string has no such form,
// because every caller needs a representable input.
std::string Cp949(const char* utf8) {
  std::string out;
  if (!velo::Utf8ToCp949(utf8, out)) qFatal("no code page 949 form: %s", utf8);
  return out;
}

// kYear is the year passed to RunSearch. Officer 10, born in 170, is expected to show age 21.
constexpr int kYear = 190;

// Officers of the test save: found by name whatever their status or place.
SaveBuilder SearchSave() {
  // Officer 10 fills every card field. The expected card shows current ability 60.0, the mean of
  // 80, 70, 60, 50 and 40, and maximum 70.0, the mean of 90 to 50. Status 2, location 12 and dream
  // 3 appear as the texts listed in oneMatchShowsTheWholeCard.
  SaveBuilder save;
  save.Officer(10)
      .Name("가", "나")
      .StyleName("다라")
      .Status(2)
      .DebutYear(185)
      .BirthYear(170)
      .Location(12)
      .Dream(3)
      .Cur({80, 70, 60, 50, 40})
      .Max({90, 80, 70, 60, 50})
      .Discontent(5)
      .AmbitionLoyalty(10, 12)
      .BraveryCalmness(5, 3)
      .Growth(2);
  // Two records are named 장비. Record 5, which has a style name, must be shown before record 300,
  // which has none, so matches come in record order.
  save.Officer(5).Name("장", "비").StyleName("익덕").BirthYear(168);
  save.Officer(300).Name("장", "비").BirthYear(180);
  // Status 5 is dead. The search must still find the officer; only the caption changes.
  save.Officer(530).Name("조", "운").StyleName("자룡").Status(5);
  save.Officer(40).Name("사마가", "나다라");  // twelve bytes: the longest name there is
  // Every other record has a name, so an empty entry matches nothing.
  for (int i = 0; i < 650; ++i)
    if (i != 10 && i != 5 && i != 300 && i != 530 && i != 40) save.Officer(i).Name("무", "명");
  return save;
}

// What one card showed: control id -> text.
using CardSeen = std::map<int, QString>;

// The map is keyed by control id. If two fields shared an id, the map would hold fewer entries
// than velo::CardFields lists.
CardSeen ReadCard(const CPersonDlg& card) {
  CardSeen seen;
  for (const velo::CardField& field : velo::CardFields) seen[field.controlId] = card.GetDlgItemText(field.controlId);
  return seen;
}

// Runs the search, closing every card (after reading it) and every message box.
struct SearchRun {
  // result is RunSearch's return value. It is 1 after a search that ran, even with no match, and
  // -1 in the tests where the save could not be read.
  int result = 0;
  std::vector<CardSeen> cards;
  std::vector<MessageSeen> messages;
  std::function<void(int)> afterCard;  // called with the card's number before it is closed
};

// Cards are read and then rejected. Message boxes are recorded through TakeMessage. Any other
// modal window is ended with done(-1) and fails the test, and QFAIL returns from the lambda only.
// After RunSearch, the reader's file must be closed, including after a failure.
void Search(SearchRun& run, const QString& entry, const std::string& path) {
  ModalDriver driver([&](QWidget* w) {
    if (auto* card = qobject_cast<CPersonDlg*>(w)) {
      run.cards.push_back(ReadCard(*card));
      if (run.afterCard) run.afterCard(static_cast<int>(run.cards.size()));
      card->reject();
      return;
    }
    MessageSeen seen;
    if (velo::test::TakeMessage(w, seen)) {
      run.messages.push_back(seen);
      return;
    }
    static_cast<QDialog*>(w)->done(-1);
    QFAIL("unexpected modal window");
  });
  velo::OfficerReader reader;
  run.result = RunSearch(reader, entry, path, kYear);
  QVERIFY(!reader.m_file.IsOpen());
}

// Builds the expected D-Day text through the same SetDDayText and GetDDay calls the card uses,
// rather than a fixed string.
QString DDayText() {
  velo::PersonCard card;
  velo::SetDDayText(card, velo::GetDDay());
  return FromCp949(card.m_strDDay);
}

}  // namespace

class PersonSearchTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  // m_path is the shared search save, written once in initTestCase. Other tests add their own
  // saves to the same folder.
  std::string m_path;

private slots:
  // The save is built once for all the search tests. None of them changes m_path.
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("Saveda01.s6").toStdString();
    SearchSave().Write(m_path);
  }

  // Each member reaches its own control, decoded, spaces kept; nothing else.
  void cardShowsEachMemberInItsControl() {
    // Every member gets " 값 " followed by its own key, so each control's expected text is unique.
    // A control showing another field's member would fail, and the leading blank checks that
    // spaces are kept.
    CPersonDlg card;
    for (const velo::CardField& field : velo::CardFields)
      card.*(field.member) = Cp949(" 값 ") + field.key;  // leading blank and Hangul
    CardSeen seen;
    ModalDriver driver([&](QWidget* w) {
      QCOMPARE(w, &card);
      seen = ReadCard(card);
      card.reject();
    });
    card.exec();
    // The map size must equal CARD_FIELD_COUNT, so no two card fields share a control id.
    QCOMPARE(int(seen.size()), velo::CARD_FIELD_COUNT);
    for (const velo::CardField& field : velo::CardFields)
      QCOMPARE(seen[field.controlId], Tr(" 값 ") + field.key);
    // Controls 1001, 1007 and 1008 are group boxes, not labels.
    for (int id : {1001, 1007, 1008}) QVERIFY(qobject_cast<QGroupBox*>(card.GetDlgItem(id)));
    QCOMPARE(qobject_cast<QLabel*>(card.GetDlgItem(1019))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(qobject_cast<QLabel*>(card.GetDlgItem(1002))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  }

  // A tag stays in the label's text because of the PlainText format. The ampersand in the title
  // comes back doubled, so it is drawn as itself and not taken as a shortcut mark.
  void cardShowsMarkupAndAmpersandsAsText() {
    CPersonDlg card;
    card.m_strPlace = "<b>x</b>";
    card.m_strNameTitle = "A&B";
    card.UpdateControls();
    QCOMPARE(qobject_cast<QLabel*>(card.GetDlgItem(1002))->textFormat(), Qt::PlainText);
    QCOMPARE(card.GetDlgItemText(1002), QString("<b>x</b>"));
    QCOMPARE(card.GetDlgItemText(1001), QString("A&&B"));  // a literal ampersand, not a mnemonic
  }

  void emptyCardShowsEmptyControls() {
    CPersonDlg card;
    card.UpdateControls();
    for (const velo::CardField& field : velo::CardFields) QVERIFY(card.GetDlgItemText(field.controlId).isEmpty());
  }

  // The 24 cells are stored in code page 949 and turned into a card from row 0. This path keeps
  // the leading blank in the age, " 21". It also shows "*^^*" in 1019 and stars for discontent,
  // with trailing blanks, unlike a card read from a save.
  void cardFromAListRow() {
    velo::TextStore store;
    const int row = store.InsertRow(0);
    const char* cells[24] = {"가나", "", "패권", "허창", " 21", "185", "170", " 60.0", " 80", " 70", " 60", " 50",
                             " 40", " 70.0", " 90", " 80", " 70", " 60", " 50", "10", "12", "5", "3", "보통"};
    for (int c = 0; c < 24; ++c) store.SetCell(row, c, Cp949(cells[c]));
    CPersonDlg card;
    static_cast<velo::PersonCard&>(card) = velo::CardFromRow(store, row, 0);
    card.UpdateControls();
    QCOMPARE(card.GetDlgItemText(1001), Tr("가나"));
    QCOMPARE(card.GetDlgItemText(1007), Tr("현재능력: 60.0"));
    QCOMPARE(card.GetDlgItemText(1004), Tr(" 21"));
    QCOMPARE(card.GetDlgItemText(1019), QString("*^^*"));
    QCOMPARE(card.GetDlgItemText(1023), Tr("불만도:***    야망:10/15    의리:12/15    용맹:5/7    냉정:3/7    "));
  }

  // The rectangles are in dialog units. The test converts them with the card's own font.
  void cardControlsStandAtTheirTemplatePlaces_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("dlu");
    const struct {
      int id, x, y, w, h;
    } controls[] = {
        {1019, 15, 89, 20, 8},  {1002, 73, 15, 16, 8},   {1003, 121, 15, 17, 8},  {1004, 191, 26, 15, 10},
        {1005, 88, 26, 17, 8},  {1006, 143, 26, 19, 8},  {1009, 72, 57, 12, 8},   {1010, 109, 57, 13, 8},
        {1011, 142, 57, 13, 8}, {1012, 177, 57, 13, 8},  {1013, 211, 57, 13, 8},  {1014, 72, 89, 16, 8},
        {1015, 109, 89, 13, 8}, {1016, 143, 89, 13, 8},  {1017, 178, 89, 13, 8},  {1018, 212, 89, 14, 8},
        {1001, 49, 4, 180, 34}, {1008, 49, 76, 180, 27}, {1007, 49, 43, 180, 28}, {1023, 12, 121, 212, 10},
        {1025, 171, 15, 48, 8}, {1024, 7, 109, 222, 27},
    };
    for (const auto& c : controls) QTest::addRow("%d", c.id) << c.id << QRect(c.x, c.y, c.w, c.h);
  }
  void cardControlsStandAtTheirTemplatePlaces() {
    QFETCH(int, id);
    QFETCH(QRect, dlu);
    CPersonDlg card;
    const DialogUnits units(card.font());
    QWidget* control = card.GetDlgItem(id);
    QVERIFY(control);
    // RectInWindow compares in window coordinates, so controls placed inside group boxes are
    // measured the same way as the others.
    QCOMPARE(velo::test::RectInWindow(control), units.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
  }

  // Only labels with text are collected. The fixed labels are all 8 units high. Each of the five
  // ability names must occur twice, once for current and once for maximum ability, giving 10.
  void cardHasItsFixedLabelsAndBoxes() {
    CPersonDlg card;
    const DialogUnits units(card.font());
    QMap<QString, QRect> labels;
    for (QLabel* label : card.findChildren<QLabel*>())
      if (!label->text().isEmpty()) labels.insert(label->text(), velo::test::RectInWindow(label));
    const struct {
      const char* text;
      int x, y, w;
    } fixed[] = {{"소재:", 55, 15, 19},     {"꿈:", 111, 15, 10},      {"나이:", 173, 26, 18},
                 {"등장연도:", 55, 26, 33}, {"탄생연도:", 111, 26, 33}, {"성장:", 153, 15, 18}};
    for (const auto& f : fixed) QCOMPARE(labels.value(Tr(f.text)), units.Rect(f.x, f.y, f.w, 8));
    int abilityLabels = 0;
    for (QLabel* label : card.findChildren<QLabel*>())
      if (QStringList{"통솔:", "무력:", "지력:", "정치:", "매력:"}.contains(label->text())) ++abilityLabels;
    QCOMPARE(abilityLabels, 10);
    QStringList titles;
    for (QGroupBox* box : card.findChildren<QGroupBox*>()) titles << box->title();
    QVERIFY(titles.contains("D-Day"));
    QCOMPARE(card.GetDlgItemText(1024), Tr("기타 능력"));
    // The card has no buttons.
    QVERIFY(card.findChildren<QPushButton*>().isEmpty());
  }

  // The portrait must be a 77 x 120 picture at 7, 11 in dialog units. Its centre pixel must differ
  // from a corner pixel, so it is not one flat colour.
  void portraitIsOurPicture() {
    CPersonDlg card;
    auto* portrait = qobject_cast<QLabel*>(card.GetDlgItem(CPersonDlg::PORTRAIT_ID));
    QVERIFY(portrait);
    QCOMPARE(portrait->pixmap().size(), QSize(77, 120));
    QCOMPARE(portrait->frameShadow(), QFrame::Sunken);
    QVERIFY(!portrait->accessibleName().isEmpty());
    const DialogUnits units(card.font());
    QCOMPARE(portrait->pos(), QPoint(units.X(7), units.Y(11)));
    // Not a blank picture.
    const QImage image = portrait->pixmap().toImage();
    QVERIFY(image.pixel(38, 60) != image.pixel(2, 2));
  }

  // Typed and inserted text together reach far past any name, and all of it must be kept, so the
  // field sets no length limit. Return in the field presses the default button, accepts, and
  // stores the entry in m_strName.
  void searchDialogStoresTheEntry() {
    CSearch search;
    QCOMPARE(search.GetDlgItemText(1021), Tr("실  행"));
    QVERIFY(search.m_btnExecute->isDefault());
    QCOMPARE(search.findChild<QGroupBox*>()->title(), Tr("찾을 장수이름"));
    const DialogUnits units(search.font());
    QCOMPARE(velo::test::RectInWindow(search.m_edName), units.Rect(14, 17, 34, 14));
    QCOMPARE(velo::test::RectInWindow(search.m_btnExecute), units.Rect(56, 17, 26, 14));
    QVERIFY(!search.m_edName->accessibleName().isEmpty());
    QVERIFY(search.m_strName.isEmpty());

    ModalDriver driver([&](QWidget*) {
      QTest::keyClicks(search.m_edName, "ab");
      search.m_edName->insert(Tr("가나다라마바사아자차카타파하"));  // far beyond any name: no limit
      QTest::keyClick(search.m_edName, Qt::Key_Return);
    });
    QCOMPARE(search.exec(), int(QDialog::Accepted));
    QCOMPARE(search.m_strName, Tr("ab가나다라마바사아자차카타파하"));
  }

  void searchButtonStoresTheEntry() {
    CSearch search;
    ModalDriver driver([&](QWidget*) {
      search.m_edName->setText(Tr("조운"));
      QTest::mouseClick(search.m_btnExecute, Qt::LeftButton);
    });
    QCOMPARE(search.exec(), int(QDialog::Accepted));
    QCOMPARE(search.m_strName, Tr("조운"));
  }

  // The field holds text when Escape is pressed, yet m_strName stays empty, so the entry is stored
  // only on accept.
  void searchEscapeKeepsNothing() {
    CSearch search;
    ModalDriver driver([&](QWidget*) {
      search.m_edName->setText(Tr("조운"));
      QTest::keyClick(search.m_edName, Qt::Key_Escape);
    });
    QCOMPARE(search.exec(), int(QDialog::Rejected));
    QVERIFY(search.m_strName.isEmpty());
  }

  // A save-read card shows the age "21" without a leading blank. The caption is name(style
  // name:status).
  void oneMatchShowsTheWholeCard() {
    SearchRun run;
    Search(run, Tr("가나"), m_path);
    QCOMPARE(run.result, 1);
    QVERIFY(run.messages.empty());
    QCOMPARE(int(run.cards.size()), 1);
    const CardSeen expected = {
        {1001, Tr("가나(다라:미발견)")},
        {1002, Tr("허창")},
        {1003, Tr("패권")},
        {1004, Tr("21")},
        {1005, Tr("185")},
        {1006, Tr("170")},
        {1007, Tr("현재능력: 60.0")},
        {1008, Tr("최고능력: 70.0")},
        {1009, Tr(" 80")},
        {1010, Tr(" 70")},
        {1011, Tr(" 60")},
        {1012, Tr(" 50")},
        {1013, Tr(" 40")},
        {1014, Tr(" 90")},
        {1015, Tr(" 80")},
        {1016, Tr(" 70")},
        {1017, Tr(" 60")},
        {1018, Tr(" 50")},
        {1019, DDayText()},
        {1023, Tr("불만도:  5    야망:10/15    의리:12/15    용맹:5/7    냉정:3/7")},
        {1025, Tr("보통")},
    };
    for (const auto& [id, text] : expected) QCOMPARE(run.cards[0].at(id), text);
  }

  // Only a whole, exact name matches. Added or inner spaces, a surname alone, or 14 bytes where 12
  // is the longest name all give the not-found message. That message is the entry as typed
  // followed by the suffix, even when the entry has no code page 949 form. An empty entry gives
  // the bare suffix.
  void searchOutcomes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("titles");  // captions of the cards shown, in order
    QTest::addColumn<QString>("message");     // empty: none
    const QString notFound = Tr("은(는) 존재하지 않습니다.");
    QTest::newRow("two matches in record order")
        << Tr("장비") << QStringList{Tr("장비(익덕:일반)"), Tr("장비(일반)")} << QString();
    QTest::newRow("dead officer outside the list") << Tr("조운") << QStringList{Tr("조운(자룡:사망)")} << QString();
    QTest::newRow("twelve bytes") << Tr("사마가나다라") << QStringList{Tr("사마가나다라(일반)")} << QString();
    QTest::newRow("nobody") << Tr("홍길동") << QStringList{} << Tr("홍길동") + notFound;
    QTest::newRow("space between") << Tr("가 나") << QStringList{} << Tr("가 나") + notFound;
    QTest::newRow("leading space") << Tr(" 가나") << QStringList{} << Tr(" 가나") + notFound;
    QTest::newRow("trailing space") << Tr("가나 ") << QStringList{} << Tr("가나 ") + notFound;
    QTest::newRow("surname only") << Tr("가") << QStringList{} << Tr("가") + notFound;
    QTest::newRow("longer than twelve bytes")
        << Tr("사마가나다라마") << QStringList{} << Tr("사마가나다라마") + notFound;
    QTest::newRow("no code page 949 form") << Tr("가나\xF0\x9F\x98\x80") << QStringList{}
                                           << Tr("가나\xF0\x9F\x98\x80") + notFound;
    QTest::newRow("empty entry") << QString() << QStringList{} << notFound;
  }
  void searchOutcomes() {
    QFETCH(QString, entry);
    QFETCH(QStringList, titles);
    QFETCH(QString, message);
    SearchRun run;
    Search(run, entry, m_path);
    // Every row returns 1. A search that ran counts as success whether or not anything matched.
    QCOMPARE(run.result, 1);
    QStringList shown;
    for (const CardSeen& card : run.cards) shown << card.at(1001);
    QCOMPARE(shown, titles);
    if (message.isEmpty()) {
      QVERIFY(run.messages.empty());
    } else {
      QCOMPARE(int(run.messages.size()), 1);
      QCOMPARE(run.messages[0].text, message);
      QCOMPARE(run.messages[0].title, Tr("Velo 장수 탐색기"));
      QCOMPARE(run.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
  }

  // A blank save has 650 records without a name; an empty entry shows none
  // of them, only the not-found message.
  void emptyEntryInABlankSaveGivesOnlyTheMessage() {
    // A blank SaveBuilder save is written under its own name, so the shared save stays untouched.
    const QString path = m_dir.filePath("Saveda03.s6");
    SaveBuilder().Write(path.toStdString());
    SearchRun run;
    Search(run, QString(), path.toStdString());
    QCOMPARE(run.result, 1);
    QVERIFY(run.cards.empty());
    QCOMPARE(int(run.messages.size()), 1);
    QCOMPARE(run.messages[0].text, Tr("은(는) 존재하지 않습니다."));
  }

  // A save that cannot be opened gives -1, one read-error message and no card.
  void missingSaveGivesOneMessageAndNoCard() {
    SearchRun run;
    Search(run, Tr("가나"), m_dir.filePath("gone.s6").toStdString());
    QCOMPARE(run.result, -1);
    QVERIFY(run.cards.empty());
    QCOMPARE(int(run.messages.size()), 1);
    QCOMPARE(run.messages[0].text, Tr("화일을 읽을수가 없습니다."));
  }

  // The save is closed while a card is open; if it is gone when the card
  // closes, the search stops there.
  void saveRemovedWhileACardIsOpen() {
    // The save gets its own copy here, because this test deletes it.
    const QString path = m_dir.filePath("Saveda02.s6");
    SearchSave().Write(path.toStdString());
    SearchRun run;
    // The first 장비 card deletes the save while it is open. The second match, record 300, is then
    // never shown, and the search ends with -1 and one read-error message.
    run.afterCard = [&](int) { QVERIFY(QFile::remove(path)); };
    Search(run, Tr("장비"), path.toStdString());
    QCOMPARE(run.result, -1);
    QCOMPARE(int(run.cards.size()), 1);
    QCOMPARE(run.cards[0].at(1001), Tr("장비(익덕:일반)"));
    QCOMPARE(int(run.messages.size()), 1);
    QCOMPARE(run.messages[0].text, Tr("화일을 읽을수가 없습니다."));
  }
};

// QTEST_MAIN supplies main with the QApplication that the dialogs need.
QTEST_MAIN(PersonSearchTest)
#include "dialogs_person_search_test.moc"
