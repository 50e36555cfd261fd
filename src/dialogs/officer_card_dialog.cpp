#include "officer_card_dialog.h"

#include "dialog_support.h"
#include "messages.h"
#include "portrait.h"

#include <QGroupBox>
#include <QLabel>

namespace velo::ui {
namespace {

// Positions of the card's texts in CardFields.
enum Field : int {
  DDAY = 0,
  PLACE,
  DREAM,
  AGE,
  DEBUT_YEAR,
  BIRTH_YEAR,
  CUR_ABILITY,
  MAX_ABILITY = CUR_ABILITY + ABILITY_COUNT,
  NAME_TITLE = MAX_ABILITY + ABILITY_COUNT,
  MAX_TITLE,
  CUR_TITLE,
  OTHER,
  GROWTH
};
static_assert(GROWTH + 1 == CARD_FIELD_COUNT);

enum class Box { None, DDay, Name, Cur, Max, Other };

struct BoxPlace {
  Box box;
  int field;  // the field its title shows, or -1 for a fixed title
  const char* title;
  int x, y, w, h;
};

// The group boxes; three take their titles from the card.
constexpr BoxPlace kBoxes[] = {
    {Box::Name, NAME_TITLE, "", 49, 4, 180, 34},    {Box::Cur, CUR_TITLE, "", 49, 43, 180, 28},
    {Box::Max, MAX_TITLE, "", 49, 76, 180, 27},     {Box::DDay, -1, msg::kCardDDay, 7, 77, 35, 26},
    {Box::Other, -1, msg::kCardOther, 7, 109, 222, 27},
};

struct ValuePlace {
  int field;
  Box box;            // the group box around it
  const char* label;  // fixed label before it, or nullptr (an ability's is the core's)
  int labelX, labelW;
  int x, y, w, h;
  bool centred;
};

// The value labels with their fixed labels (all fixed labels 8 units high, on the value's row).
constexpr ValuePlace kValues[] = {
    {DDAY, Box::DDay, nullptr, 0, 0, 15, 89, 20, 8, true},
    {PLACE, Box::Name, msg::kCardPlace, 55, 19, 73, 15, 16, 8, false},
    {DREAM, Box::Name, msg::kCardDream, 111, 10, 121, 15, 17, 8, false},
    {GROWTH, Box::Name, msg::kCardGrowth, 153, 18, 171, 15, 48, 8, false},
    {DEBUT_YEAR, Box::Name, msg::kCardDebutYear, 55, 33, 88, 26, 17, 8, false},
    {BIRTH_YEAR, Box::Name, msg::kCardBirthYear, 111, 33, 143, 26, 19, 8, false},
    {AGE, Box::Name, msg::kCardAge, 173, 18, 191, 26, 15, 10, false},
    {CUR_ABILITY + 0, Box::Cur, nullptr, 55, 18, 72, 57, 12, 8, false},
    {CUR_ABILITY + 1, Box::Cur, nullptr, 92, 18, 109, 57, 13, 8, false},
    {CUR_ABILITY + 2, Box::Cur, nullptr, 125, 18, 142, 57, 13, 8, false},
    {CUR_ABILITY + 3, Box::Cur, nullptr, 160, 18, 177, 57, 13, 8, false},
    {CUR_ABILITY + 4, Box::Cur, nullptr, 194, 18, 211, 57, 13, 8, false},
    {MAX_ABILITY + 0, Box::Max, nullptr, 55, 18, 72, 89, 16, 8, false},
    {MAX_ABILITY + 1, Box::Max, nullptr, 92, 18, 109, 89, 13, 8, false},
    {MAX_ABILITY + 2, Box::Max, nullptr, 126, 18, 143, 89, 13, 8, false},
    {MAX_ABILITY + 3, Box::Max, nullptr, 161, 18, 178, 89, 13, 8, false},
    {MAX_ABILITY + 4, Box::Max, nullptr, 195, 18, 212, 89, 14, 8, false},
    {OTHER, Box::Other, nullptr, 0, 0, 12, 121, 212, 10, false},
};

// The fixed label before a value: the table's, or the ability's name and a colon.
QString FixedLabel(const ValuePlace& v) {
  if (v.field >= CUR_ABILITY && v.field < NAME_TITLE)
    return QString::fromStdString(CardAbilityLabel((v.field - CUR_ABILITY) % ABILITY_COUNT));
  return v.label ? fromUtf8(v.label) : QString();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, bool centred) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  label->setWordWrap(false);
  return label;
}

// Group box titles show data as it stands, without mnemonics.
QString TitleText(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
  return escaped;
}

}  // namespace

OfficerCardDialog::OfficerCardDialog(QWidget* parent)
    : FixedLayoutDialog(fromUtf8(msg::kCardCaption), QStringLiteral("MS Sans Serif"), 10, 237, 145, parent) {
  // The portrait first: it stands left of everything in the reading order.
  m_portrait = new QLabel(this);
  const QPixmap picture = DrawPortrait();
  m_portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_portrait->setLineWidth(2);
  m_portrait->setPixmap(picture);
  m_portrait->setAlignment(Qt::AlignCenter);
  m_portrait->setAccessibleName(fromUtf8("장수 초상화"));
  // A picture takes the size of its bitmap (plus the sunken edge).
  place(m_portrait, 7, 11, 45, 58);
  const int edge = 2 * m_portrait->frameWidth();
  m_portrait->resize(picture.width() + edge, picture.height() + edge);

  QGroupBox* boxes[6] = {};
  for (const BoxPlace& b : kBoxes) {
    auto* box = new QGroupBox(TitleText(fromUtf8(b.title)), this);
    place(box, b.x, b.y, b.w, b.h);
    boxes[static_cast<int>(b.box)] = box;
    if (b.field >= 0) m_fieldWidgets[b.field] = box;
  }
  m_otherBox = boxes[static_cast<int>(Box::Other)];

  for (const ValuePlace& v : kValues) {
    QWidget* box = boxes[static_cast<int>(v.box)];
    const QString label = FixedLabel(v);
    if (!label.isEmpty()) {
      QLabel* fixed = MakeLabel(box, label, false);
      place(fixed, v.labelX, v.y, v.labelW, 8);
    }
    QLabel* value = MakeLabel(box, QString(), v.centred);
    place(value, v.x, v.y, v.w, v.h);
    QString what = label;
    what.remove(QLatin1Char(':'));
    if (v.field == DDAY) what = fromUtf8(msg::kCardDDay);
    if (v.field == OTHER) what = fromUtf8(msg::kCardOther);
    value->setAccessibleDescription(what);
    m_fieldWidgets[v.field] = value;
  }
}

void OfficerCardDialog::setCard(const OfficerCard& card) {
  m_card = card;
  for (int field = 0; field < CARD_FIELD_COUNT; ++field) {
    const QString text = fromCp949(CardFields[field].Of(m_card));
    if (auto* label = qobject_cast<QLabel*>(m_fieldWidgets[field]))
      label->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(m_fieldWidgets[field]))
      box->setTitle(TitleText(text));
  }
}

QWidget* OfficerCardDialog::fieldWidget(int field) const {
  return field >= 0 && field < CARD_FIELD_COUNT ? m_fieldWidgets[field] : nullptr;
}

QString OfficerCardDialog::fieldText(int field) const {
  QWidget* widget = fieldWidget(field);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  return QString();
}

}  // namespace velo::ui
