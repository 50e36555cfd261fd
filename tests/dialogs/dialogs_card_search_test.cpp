// The officer card and the name search that fills it from a save.
#include "about_dialog.h"
#include "dialog_support.h"
#include "farewell_dialog.h"
#include "name_search_dialog.h"
#include "officer_card_dialog.h"
#include "quiz_answers_dialog.h"
#include "slot_chooser_dialog.h"
#include "treasure_catalog_dialog.h"
#include "modal_driver.h"
#include "save_builder.h"

#include "codepage.h"
#include "officer_card.h"
#include "viewing_session.h"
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

// Converts a UTF-8 literal to code page 949. A literal with no such form stops the whole run
// through qFatal instead of failing one check.
std::string Cp949(const char* utf8) {
  std::string out;
  if (!velo::EncodeCp949(utf8, out)) qFatal("no code page 949 form: %s", utf8);
  return out;
}

// Year the session must report for the test save. Officer 10, born in 170, shows age 21 in it.
constexpr int kYear = 190;

// Officers of the test save: found by name whatever their status or place.
SaveBuilder SearchSave() {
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
  save.Officer(5).Name("장", "비").StyleName("익덕").BirthYear(168);
  save.Officer(300).Name("장", "비").BirthYear(180);
  save.Officer(530).Name("조", "운").StyleName("자룡").Status(5);
  save.Officer(40).Name("사마가", "나다라");  // twelve bytes: the longest name there is
  // Every other record has a name, so an empty entry matches nothing.
  for (int i = 0; i < 650; ++i)
    if (i != 10 && i != 5 && i != 300 && i != 530 && i != 40) save.Officer(i).Name("무", "명");
  return save;
}

// The widget that shows the card text with this key ("OtherBox": the box
// around the other abilities).
QWidget* Control(const OfficerCardDialog& card, const std::string& key) {
  if (key == "OtherBox") return card.otherBox();
  for (int field = 0; field < velo::CARD_FIELD_COUNT; ++field)
    if (key == velo::CardFields[field].key) return card.fieldWidget(field);
  return nullptr;
}

// Labels give their text and group boxes their title; any other widget, null included, gives an
// empty string.
QString ControlText(const OfficerCardDialog& card, const std::string& key) {
  QWidget* control = Control(card, key);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
  return QString();
}

// What one card showed: card text key -> text.
using CardSeen = std::map<std::string, QString>;

// One entry per CardFields key, so the map's size equals CARD_FIELD_COUNT.
CardSeen ReadCard(const OfficerCardDialog& card) {
  CardSeen seen;
  for (const velo::CardField& field : velo::CardFields) seen[field.key] = ControlText(card, field.key);
  return seen;
}

// Runs the search, closing every card (after reading it) and every message box.
struct SearchRun {
  // Code from findByName's result, kept for the test to check.
  velo::SessionResult::Code result = velo::SessionResult::Ok;
  // Each card's texts, in the order the cards were shown.
  std::vector<CardSeen> cards;
  // Each message box seen, in order.
  std::vector<MessageSeen> messages;
  std::function<void(int)> afterCard;  // called with the card's number before it is closed
};

// The search of the session's save, its cards and message shown.
void SearchIn(SearchRun& run, const QString& entry, const velo::ViewingSession& session) {
  ModalDriver driver([&](QWidget* w) {
    if (auto* card = qobject_cast<OfficerCardDialog*>(w)) {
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
  // The entry goes to findByName as UTF-8 bytes with an explicit length.
  const QByteArray typed = entry.toUtf8();
  const velo::FoundCards found =
      session.findByName(std::string_view(typed.constData(), std::size_t(typed.size())), velo::GetDDay());
  run.result = found.result.code;
  // Cards and messages are shown only now, after findByName has returned.
  showFoundCards(found);
}

// Opens a fresh session on the path and checks its year before searching.
void Search(SearchRun& run, const QString& entry, const std::string& path) {
  velo::ViewingSession session;
  QVERIFY(session.open(path).ok());
  QCOMPARE(session.year(), kYear);
  SearchIn(run, entry, session);
}

// Expected D-Day text built by SetDDayText from GetDDay, the same way the card is filled, so the
// test follows whatever date GetDDay gives.
QString DDayText() {
  velo::OfficerCard card;
  velo::SetDDayText(card, velo::GetDDay());
  return fromCp949(card.dDay);
}

}  // namespace

class CardSearchTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;
  std::string m_path;

private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("Saveda01.s6").toStdString();
    SearchSave().Write(m_path);
  }

  // Each member reaches its own control, decoded, spaces kept; nothing else.
  void cardShowsEachMemberInItsControl() {
    OfficerCardDialog card;
    velo::OfficerCard texts;
    // Each field gets a leading blank, Hangul and its own key, so a field shown in the wrong
    // control, or trimmed, no longer matches.
    for (const velo::CardField& field : velo::CardFields)
      field.Of(texts) = Cp949(" 값 ") + field.key;  // leading blank and Hangul
    card.setCard(texts);
    CardSeen seen;
    ModalDriver driver([&](QWidget* w) {
      QCOMPARE(w, &card);
      seen = ReadCard(card);
      card.reject();
    });
    card.exec();
    // One entry per field; the keys must be distinct.
    QCOMPARE(int(seen.size()), velo::CARD_FIELD_COUNT);
    for (const velo::CardField& field : velo::CardFields)
      QCOMPARE(seen[field.key], fromUtf8(" 값 ") + field.key);
    // The name and ability titles are group boxes; their text is the box title.
    for (const char* key : {"NameTitle", "CurTitle", "MaxTitle"}) QVERIFY(qobject_cast<QGroupBox*>(Control(card, key)));
    QCOMPARE(qobject_cast<QLabel*>(Control(card, "DDay"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(qobject_cast<QLabel*>(Control(card, "Place"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  }

  // Markup in a text must show literally: the label is plain text.
  void cardShowsMarkupAndAmpersandsAsText() {
    OfficerCardDialog card;
    velo::OfficerCard texts;
    texts.place = "<b>x</b>";
    texts.nameTitle = "A&B";
    card.setCard(texts);
    QCOMPARE(qobject_cast<QLabel*>(Control(card, "Place"))->textFormat(), Qt::PlainText);
    QCOMPARE(ControlText(card, "Place"), QString("<b>x</b>"));
    // The ampersand is doubled so the title shows it as a character.
    QCOMPARE(ControlText(card, "NameTitle"), QString("A&&B"));  // a literal ampersand, not a mnemonic
  }

  void emptyCardShowsEmptyControls() {
    OfficerCardDialog card;
    card.setCard(velo::OfficerCard{});
    for (const velo::CardField& field : velo::CardFields) QVERIFY(ControlText(card, field.key).isEmpty());
  }

  // Fills one row of 24 cells and builds the card from it with CardFromRow.
  void cardFromAListRow() {
    velo::TextStore store;
    const int row = store.RowCount();
    store.AppendRow();
    const char* cells[24] = {"가나", "", "패권", "허창", " 21", "185", "170", " 60.0", " 80", " 70", " 60", " 50",
                             " 40", " 70.0", " 90", " 80", " 70", " 60", " 50", "10", "12", "5", "3", "보통"};
    for (int c = 0; c < 24; ++c) store.SetCell(row, c, Cp949(cells[c]));
    OfficerCardDialog card;
    card.setCard(velo::CardFromRow(store, row, 0));
    QCOMPARE(ControlText(card, "NameTitle"), fromUtf8("가나"));
    QCOMPARE(ControlText(card, "CurTitle"), fromUtf8("현재능력: 60.0"));
    QCOMPARE(ControlText(card, "Age"), fromUtf8(" 21"));
    // A card built from a row shows *^^* as its D-Day and *** for discontent. The Other text keeps
    // its trailing spaces, unlike the card from a save.
    QCOMPARE(ControlText(card, "DDay"), QString("*^^*"));
    QCOMPARE(ControlText(card, "Other"), fromUtf8("불만도:***    야망:10/15    의리:12/15    용맹:5/7    냉정:3/7    "));
  }

  // Each key with its rectangle in dialog units, checked in the window's coordinates.
  void cardControlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("dlu");
    const struct {
      const char* key;
      int x, y, w, h;
    } controls[] = {
        {"DDay", 15, 89, 20, 8},  {"Place", 73, 15, 16, 8},   {"Dream", 121, 15, 17, 8},  {"Age", 191, 26, 15, 10},
        {"DebutYear", 88, 26, 17, 8},  {"BirthYear", 143, 26, 19, 8},  {"CurAbility1", 72, 57, 12, 8},   {"CurAbility2", 109, 57, 13, 8},
        {"CurAbility3", 142, 57, 13, 8}, {"CurAbility4", 177, 57, 13, 8},  {"CurAbility5", 211, 57, 13, 8},  {"MaxAbility1", 72, 89, 16, 8},
        {"MaxAbility2", 109, 89, 13, 8}, {"MaxAbility3", 143, 89, 13, 8},  {"MaxAbility4", 178, 89, 13, 8},  {"MaxAbility5", 212, 89, 14, 8},
        {"NameTitle", 49, 4, 180, 34}, {"MaxTitle", 49, 76, 180, 27}, {"CurTitle", 49, 43, 180, 28}, {"Other", 12, 121, 212, 10},
        {"Growth", 171, 15, 48, 8}, {"OtherBox", 7, 109, 222, 27},
    };
    for (const auto& c : controls) QTest::addRow("%s", c.key) << QString(c.key) << QRect(c.x, c.y, c.w, c.h);
  }
  void cardControlsStandAtTheirPlaces() {
    QFETCH(QString, key);
    QFETCH(QRect, dlu);
    OfficerCardDialog card;
    const DialogUnits units(card.font());
    QWidget* control = Control(card, key.toStdString());
    QVERIFY(control);
    QCOMPARE(velo::test::RectInWindow(control), units.rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
  }

  // Fixed captions are all 8 units high. The five ability captions appear twice, once for current
  // and once for maximum, giving ten labels.
  void cardHasItsFixedLabelsAndBoxes() {
    OfficerCardDialog card;
    const DialogUnits units(card.font());
    QMap<QString, QRect> labels;
    for (QLabel* label : card.findChildren<QLabel*>())
      if (!label->text().isEmpty()) labels.insert(label->text(), velo::test::RectInWindow(label));
    const struct {
      const char* text;
      int x, y, w;
    } fixed[] = {{"소재:", 55, 15, 19},     {"꿈:", 111, 15, 10},      {"나이:", 173, 26, 18},
                 {"등장연도:", 55, 26, 33}, {"탄생연도:", 111, 26, 33}, {"성장:", 153, 15, 18}};
    for (const auto& f : fixed) QCOMPARE(labels.value(fromUtf8(f.text)), units.rect(f.x, f.y, f.w, 8));
    int abilityLabels = 0;
    for (QLabel* label : card.findChildren<QLabel*>())
      if (QStringList{"통솔:", "무력:", "지력:", "정치:", "매력:"}.contains(label->text())) ++abilityLabels;
    QCOMPARE(abilityLabels, 10);
    QStringList titles;
    for (QGroupBox* box : card.findChildren<QGroupBox*>()) titles << box->title();
    QVERIFY(titles.contains("D-Day"));
    QCOMPARE(ControlText(card, "OtherBox"), fromUtf8("기타 능력"));
    // The card has no buttons.
    QVERIFY(card.findChildren<QPushButton*>().isEmpty());
  }

  // The portrait is a sunken 77 by 120 picture whose centre pixel differs from its corner, so it
  // is not blank.
  void portraitIsOurPicture() {
    OfficerCardDialog card;
    QLabel* portrait = card.portrait();
    QVERIFY(portrait);
    QCOMPARE(portrait->pixmap().size(), QSize(77, 120));
    QCOMPARE(portrait->frameShadow(), QFrame::Sunken);
    QVERIFY(!portrait->accessibleName().isEmpty());
    const DialogUnits units(card.font());
    QCOMPARE(portrait->pos(), QPoint(units.x(7), units.y(11)));
    // Not a blank picture.
    const QImage image = portrait->pixmap().toImage();
    QVERIFY(image.pixel(38, 60) != image.pixel(2, 2));
  }

  // The Return key triggers the default execute button. The typed and inserted text is stored
  // whole, with no length limit.
  void searchDialogStoresTheEntry() {
    NameSearchDialog search;
    QCOMPARE(search.executeButton()->text(), fromUtf8("실  행"));
    QVERIFY(search.executeButton()->isDefault());
    QCOMPARE(search.findChild<QGroupBox*>()->title(), fromUtf8("찾을 장수이름"));
    const DialogUnits units(search.font());
    QCOMPARE(velo::test::RectInWindow(search.nameEdit()), units.rect(14, 17, 34, 14));
    QCOMPARE(velo::test::RectInWindow(search.executeButton()), units.rect(56, 17, 26, 14));
    QVERIFY(!search.nameEdit()->accessibleName().isEmpty());
    QVERIFY(search.name().isEmpty());

    ModalDriver driver([&](QWidget*) {
      QTest::keyClicks(search.nameEdit(), "ab");
      search.nameEdit()->insert(fromUtf8("가나다라마바사아자차카타파하"));  // far beyond any name: no limit
      QTest::keyClick(search.nameEdit(), Qt::Key_Return);
    });
    QCOMPARE(search.exec(), int(QDialog::Accepted));
    QCOMPARE(search.name(), fromUtf8("ab가나다라마바사아자차카타파하"));
  }

  void searchButtonStoresTheEntry() {
    NameSearchDialog search;
    ModalDriver driver([&](QWidget*) {
      search.nameEdit()->setText(fromUtf8("조운"));
      QTest::mouseClick(search.executeButton(), Qt::LeftButton);
    });
    QCOMPARE(search.exec(), int(QDialog::Accepted));
    QCOMPARE(search.name(), fromUtf8("조운"));
  }

  // Escape rejects, and name stays empty even though text was typed.
  void searchEscapeKeepsNothing() {
    NameSearchDialog search;
    ModalDriver driver([&](QWidget*) {
      search.nameEdit()->setText(fromUtf8("조운"));
      QTest::keyClick(search.nameEdit(), Qt::Key_Escape);
    });
    QCOMPARE(search.exec(), int(QDialog::Rejected));
    QVERIFY(search.name().isEmpty());
  }

  // Age 21 follows from year 190 and birth year 170. Abilities keep their leading blank.
  void oneMatchShowsTheWholeCard() {
    SearchRun run;
    Search(run, fromUtf8("가나"), m_path);
    QCOMPARE(run.result, velo::SessionResult::Ok);
    QVERIFY(run.messages.empty());
    QCOMPARE(int(run.cards.size()), 1);
    const CardSeen expected = {
        {"NameTitle", fromUtf8("가나(다라:미발견)")},
        {"Place", fromUtf8("허창")},
        {"Dream", fromUtf8("패권")},
        {"Age", fromUtf8("21")},
        {"DebutYear", fromUtf8("185")},
        {"BirthYear", fromUtf8("170")},
        {"CurTitle", fromUtf8("현재능력: 60.0")},
        {"MaxTitle", fromUtf8("최고능력: 70.0")},
        {"CurAbility1", fromUtf8(" 80")},
        {"CurAbility2", fromUtf8(" 70")},
        {"CurAbility3", fromUtf8(" 60")},
        {"CurAbility4", fromUtf8(" 50")},
        {"CurAbility5", fromUtf8(" 40")},
        {"MaxAbility1", fromUtf8(" 90")},
        {"MaxAbility2", fromUtf8(" 80")},
        {"MaxAbility3", fromUtf8(" 70")},
        {"MaxAbility4", fromUtf8(" 60")},
        {"MaxAbility5", fromUtf8(" 50")},
        {"DDay", DDayText()},
        {"Other", fromUtf8("불만도:  5    야망:10/15    의리:12/15    용맹:5/7    냉정:3/7")},
        {"Growth", fromUtf8("보통")},
    };
    for (const auto& [id, text] : expected) QCOMPARE(run.cards[0].at(id), text);
  }

  // Only a whole name matches exactly. Blanks are not trimmed, a surname alone finds nothing, and
  // more than twelve bytes or a character with no code page 949 form finds nothing. An empty
  // entry's message is the suffix alone. Two matches come in record order, 5 before 300, and a
  // dead officer is still found.
  void searchOutcomes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("titles");  // captions of the cards shown, in order
    QTest::addColumn<QString>("message");     // empty: none
    const QString notFound = fromUtf8("은(는) 존재하지 않습니다.");
    QTest::newRow("two matches in record order")
        << fromUtf8("장비") << QStringList{fromUtf8("장비(익덕:일반)"), fromUtf8("장비(일반)")} << QString();
    QTest::newRow("dead officer outside the list") << fromUtf8("조운") << QStringList{fromUtf8("조운(자룡:사망)")} << QString();
    QTest::newRow("twelve bytes") << fromUtf8("사마가나다라") << QStringList{fromUtf8("사마가나다라(일반)")} << QString();
    QTest::newRow("nobody") << fromUtf8("홍길동") << QStringList{} << fromUtf8("홍길동") + notFound;
    QTest::newRow("space between") << fromUtf8("가 나") << QStringList{} << fromUtf8("가 나") + notFound;
    QTest::newRow("leading space") << fromUtf8(" 가나") << QStringList{} << fromUtf8(" 가나") + notFound;
    QTest::newRow("trailing space") << fromUtf8("가나 ") << QStringList{} << fromUtf8("가나 ") + notFound;
    QTest::newRow("surname only") << fromUtf8("가") << QStringList{} << fromUtf8("가") + notFound;
    QTest::newRow("longer than twelve bytes")
        << fromUtf8("사마가나다라마") << QStringList{} << fromUtf8("사마가나다라마") + notFound;
    QTest::newRow("no code page 949 form") << fromUtf8("가나\xF0\x9F\x98\x80") << QStringList{}
                                           << fromUtf8("가나\xF0\x9F\x98\x80") + notFound;
    QTest::newRow("empty entry") << QString() << QStringList{} << notFound;
  }
  void searchOutcomes() {
    QFETCH(QString, entry);
    QFETCH(QStringList, titles);
    QFETCH(QString, message);
    SearchRun run;
    Search(run, entry, m_path);
    // NotFound exactly when no card is expected.
    QCOMPARE(run.result, titles.isEmpty() ? velo::SessionResult::NotFound : velo::SessionResult::Ok);
    QStringList shown;
    for (const CardSeen& card : run.cards) shown << card.at("NameTitle");
    QCOMPARE(shown, titles);
    if (message.isEmpty()) {
      QVERIFY(run.messages.empty());
    } else {
      QCOMPARE(int(run.messages.size()), 1);
      QCOMPARE(run.messages[0].text, message);
      QCOMPARE(run.messages[0].title, fromUtf8("Velo 장수 탐색기"));
      QCOMPARE(run.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
  }

  // A blank save has 650 records without a name; an empty entry shows none
  // of them, only the not-found message.
  void emptyEntryInABlankSaveGivesOnlyTheMessage() {
    const QString path = m_dir.filePath("Saveda03.s6");
    SaveBuilder().Write(path.toStdString());
    SearchRun run;
    Search(run, QString(), path.toStdString());
    QCOMPARE(run.result, velo::SessionResult::NotFound);
    QVERIFY(run.cards.empty());
    QCOMPARE(int(run.messages.size()), 1);
    QCOMPARE(run.messages[0].text, fromUtf8("은(는) 존재하지 않습니다."));
  }

  // The save shown was removed before the search.
  void missingSaveGivesOneMessageAndNoCard() {
    const QString path = m_dir.filePath("Saveda05.s6");
    SearchSave().Write(path.toStdString());
    velo::ViewingSession session;
    QVERIFY(session.open(path.toStdString()).ok());
    QVERIFY(QFile::remove(path));
    SearchRun run;
    SearchIn(run, fromUtf8("가나"), session);
    QCOMPARE(run.result, velo::SessionResult::CannotOpen);
    QVERIFY(run.cards.empty());
    QCOMPARE(int(run.messages.size()), 1);
    QCOMPARE(run.messages[0].text, fromUtf8("화일을 읽을수가 없습니다."));
  }

  // Every card is read before the first one shows: the save removed while a
  // card is open changes none of them.
  void saveRemovedWhileACardIsOpen() {
    const QString path = m_dir.filePath("Saveda02.s6");
    SearchSave().Write(path.toStdString());
    SearchRun run;
    run.afterCard = [&](int card) {
      if (card == 1) QVERIFY(QFile::remove(path));
    };
    Search(run, fromUtf8("장비"), path.toStdString());
    QCOMPARE(run.result, velo::SessionResult::Ok);
    QCOMPARE(int(run.cards.size()), 2);
    QCOMPARE(run.cards[0].at("NameTitle"), fromUtf8("장비(익덕:일반)"));
    QCOMPARE(run.cards[1].at("NameTitle"), fromUtf8("장비(일반)"));
    QVERIFY(run.messages.empty());
  }
};

QTEST_MAIN(CardSearchTest)
#include "dialogs_card_search_test.moc"
