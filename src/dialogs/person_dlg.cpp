#include "artwork.h"
#include "dialogs.h"

#include <QGroupBox>
#include <QLabel>

namespace velo::ui {
namespace {

struct Box {
  int id;  // 0: the template gives none
  const char* title;
  int x, y, w, h;
};

// Group boxes of template 130; 1001, 1007 and 1008 take their titles from members.
constexpr Box kBoxes[] = {
    {1001, "", 49, 4, 180, 34},   {1007, "", 49, 43, 180, 28},       {1008, "", 49, 76, 180, 27},
    {0, "D-Day", 7, 77, 35, 26},  {1024, "기타 능력", 7, 109, 222, 27},
};

struct Value {
  int id;
  int box;            // id of the group box around it (0: none); D-Day's box is -1
  const char* label;  // fixed label before it, or nullptr
  int labelX, labelW;
  int x, y, w, h;
  bool centred;
};

// The value controls with their fixed labels (all labels 8 units high, on the value's row).
constexpr Value kValues[] = {
    {1019, -1, nullptr, 0, 0, 15, 89, 20, 8, true},
    {1002, 1001, "소재:", 55, 19, 73, 15, 16, 8, false},
    {1003, 1001, "꿈:", 111, 10, 121, 15, 17, 8, false},
    {1025, 1001, "성장:", 153, 18, 171, 15, 48, 8, false},
    {1005, 1001, "등장연도:", 55, 33, 88, 26, 17, 8, false},
    {1006, 1001, "탄생연도:", 111, 33, 143, 26, 19, 8, false},
    {1004, 1001, "나이:", 173, 18, 191, 26, 15, 10, false},
    {1009, 1007, "통솔:", 55, 18, 72, 57, 12, 8, false},
    {1010, 1007, "무력:", 92, 18, 109, 57, 13, 8, false},
    {1011, 1007, "지력:", 125, 18, 142, 57, 13, 8, false},
    {1012, 1007, "정치:", 160, 18, 177, 57, 13, 8, false},
    {1013, 1007, "매력:", 194, 18, 211, 57, 13, 8, false},
    {1014, 1008, "통솔:", 55, 18, 72, 89, 16, 8, false},
    {1015, 1008, "무력:", 92, 18, 109, 89, 13, 8, false},
    {1016, 1008, "지력:", 126, 18, 143, 89, 13, 8, false},
    {1017, 1008, "정치:", 161, 18, 178, 89, 13, 8, false},
    {1018, 1008, "매력:", 195, 18, 212, 89, 14, 8, false},
    {1023, 1024, nullptr, 0, 0, 12, 121, 212, 10, false},
};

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

CPersonDlg::CPersonDlg(QWidget* parent)
    : TemplateDialog(Tr("장수정보"), QStringLiteral("MS Sans Serif"), 10, 237, 145, parent) {
  // The portrait first: it stands left of everything in the reading order.
  auto* portrait = new QLabel(this);
  const QPixmap picture = DrawPortrait();
  portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  portrait->setLineWidth(2);
  portrait->setPixmap(picture);
  portrait->setAlignment(Qt::AlignCenter);
  portrait->setAccessibleName(Tr("장수 초상화"));
  // A picture control takes the size of its bitmap (plus the sunken edge).
  PlaceControl(portrait, PORTRAIT_ID, 7, 11, 45, 58);
  const int edge = 2 * portrait->frameWidth();
  portrait->resize(picture.width() + edge, picture.height() + edge);

  QGroupBox* dday = nullptr;
  for (const Box& b : kBoxes) {
    auto* box = new QGroupBox(TitleText(Tr(b.title)), this);
    if (b.id)
      PlaceControl(box, b.id, b.x, b.y, b.w, b.h);
    else
      Place(box, b.x, b.y, b.w, b.h);
    if (!b.id) dday = box;
  }

  for (const Value& v : kValues) {
    QWidget* box = v.box == -1 ? static_cast<QWidget*>(dday) : GetDlgItem(v.box);
    if (!box) box = this;
    if (v.label) {
      QLabel* fixed = MakeLabel(box, Tr(v.label), false);
      Place(fixed, v.labelX, v.y, v.labelW, 8);
    }
    QLabel* value = MakeLabel(box, QString(), v.centred);
    PlaceControl(value, v.id, v.x, v.y, v.w, v.h);
    QString what = v.label ? Tr(v.label) : QString();
    what.remove(QLatin1Char(':'));
    if (v.id == 1019) what = QStringLiteral("D-Day");
    if (v.id == 1023) what = Tr("기타 능력");
    value->setAccessibleDescription(what);
  }
}

void CPersonDlg::UpdateControls() {
  for (const CardField& field : CardFields) {
    const QString text = FromCp949(this->*(field.member));
    QWidget* control = GetDlgItem(field.controlId);
    if (auto* label = qobject_cast<QLabel*>(control))
      label->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
      box->setTitle(TitleText(text));
  }
}

int CPersonDlg::exec() {
  UpdateControls();
  return TemplateDialog::exec();
}

}  // namespace velo::ui
