/*
 * Turns what a session holds into rows of UTF-8 texts and hands them to the shared writers:
 * WriteRows for the officer list, the treasure catalog and the quiz, WriteCsvRecord and JsonString
 * for cards. Every code page 949 text is decoded on the way out. WriteRows sends the table to
 * WriteTable, writes CSV as a header record and then one record per row, and passes JSON the
 * header as "columns" only when its jsonColumns argument is true. Cards have their own table
 * layout and their own JSON shape, so WriteCards picks the format itself.
 */
#include "session_formats.h"

#include "codepage.h"
#include "columns.h"
#include "messages.h"
#include "quiz.h"
#include "tables.h"

#include <ostream>

namespace velo {
namespace {

// The card's texts in binding order, decoded.
TextRow CardTexts(const OfficerCard& card) {
  TextRow texts;
  // WriteCards' JSON loop pairs texts[f] with CardFields[f].key, so this order must stay the order
  // of CardFields.
  for (const CardField& field : CardFields) texts.push_back(Cp949ToUtf8(field.Of(card)));
  return texts;
}

// "label value", or the label alone when there is no value (an empty D-Day).
std::string Labelled(const std::string& label, const std::string& value) {
  return value.empty() ? label : label + " " + value;
}

// One card for a terminal, laid out like the dialog: the name caption, then
// one labelled line per box of the card.
void WriteCardTable(std::ostream& out, const OfficerCard& card) {
  // Each text is decoded and then passed through TerminalSafe, which turns control characters and
  // malformed UTF-8 into U+FFFD, so a damaged save cannot send escape sequences to the terminal.
  const auto u = [](const std::string& cp949) { return TerminalSafe(Cp949ToUtf8(cp949)); };
  const auto abilities = [&](const std::string& title, const std::array<std::string, ABILITY_COUNT>& values) {
    std::string line = u(title);
    // Each ability adds two blanks and then "name: value"; an empty value leaves "name:" alone.
    for (int k = 0; k < ABILITY_COUNT; ++k) line += "  " + Labelled(u(AbilityNames()[k]) + ":", u(values[k]));
    return line;
  };
  // Only these two labels get their colon here; the other labels are printed as given.
  const std::string dDayLabel = std::string(msg::kCardDDay) + ":";
  const std::string otherLabel = std::string(msg::kCardOther) + ":";
  out << u(card.nameTitle) << '\n'
      << "  " << Labelled(msg::kCardPlace, u(card.place)) << '\n'
      << "  " << Labelled(msg::kCardDream, u(card.dream)) << '\n'
      << "  " << Labelled(msg::kCardGrowth, u(card.growth)) << '\n'
      << "  " << Labelled(msg::kCardDebutYear, u(card.debutYear)) << '\n'
      << "  " << Labelled(msg::kCardBirthYear, u(card.birthYear)) << '\n'
      << "  " << Labelled(msg::kCardAge, u(card.age)) << '\n'
      << "  " << abilities(card.curTitle, card.curAbility) << '\n'
      << "  " << abilities(card.maxTitle, card.maxAbility) << '\n'
      << "  " << Labelled(otherLabel, u(card.other)) << '\n'
      << "  " << Labelled(dDayLabel, u(card.dDay)) << '\n';
}

}  // namespace

void WriteOfficerList(std::ostream& out, TextFormat format, const TextStore& store, std::span<const int> rowIndexes,
                      OutputTarget target) {
  TextRow header;
  for (const std::string& text : ColumnHeaders()) header.push_back(Cp949ToUtf8(text));
  std::vector<TextRow> rows;
  rows.reserve(rowIndexes.size());
  // Rows are written in the caller's index order, so a sorted or filtered view comes out as shown,
  // and a repeated index writes its row again.
  for (const int r : rowIndexes) {
    TextRow row;
    for (const std::string& cell : store.GetRow(r)) row.push_back(Cp949ToUtf8(cell));
    rows.push_back(std::move(row));
  }
  // Only the table reads rightAlign; CSV and JSON write the cells unchanged.
  std::vector<bool> rightAlign(COLUMN_COUNT, false);
  for (int c = 0; c < COLUMN_COUNT; ++c) rightAlign[c] = IsNumberColumn(c);
  WriteRows(out, format, header, rows, true, rightAlign, target);
}

void WriteTreasureCatalog(std::ostream& out, TextFormat format, const std::vector<TreasureRow>& treasures,
                          OutputTarget target) {
  const TextRow header = {msg::kTreasureItemHeader, msg::kTreasureOwnerHeader};
  std::vector<TextRow> rows;
  for (const TreasureRow& t : treasures) rows.push_back({Cp949ToUtf8(t.item), Cp949ToUtf8(t.owner)});
  WriteRows(out, format, header, rows, true, {}, target);
}

// The quiz writes no right alignment, and its JSON gets no "columns" because jsonColumns is false.
void WriteQuizAnswers(std::ostream& out, TextFormat format, OutputTarget target) {
  TextRow header = {msg::kQuizQuestionHeader};
  for (const std::string& heading : QuizHeadings()) header.push_back(Cp949ToUtf8(heading));
  std::vector<TextRow> rows;
  for (int q = 0; q < QUIZ_COUNT; ++q) {
    TextRow row = {Cp949ToUtf8(QuizQuestions()[q])};
    for (const std::string& answer : QuizAnswers()[q]) row.push_back(Cp949ToUtf8(answer));
    rows.push_back(std::move(row));
  }
  WriteRows(out, format, header, rows, false, {}, target);
}

void WriteCards(std::ostream& out, TextFormat format, const std::vector<OfficerCard>& cards, OutputTarget target) {
  switch (format) {
    case TextFormat::Table:
      for (std::size_t i = 0; i < cards.size(); ++i) {
        // The separating newline goes before every card except the first, so there is no blank
        // line at either end.
        if (i > 0) out << '\n';
        WriteCardTable(out, cards[i]);
      }
      break;
    case TextFormat::Csv: {
      // The CSV header is the field keys as given, not decoded texts.
      TextRow keys;
      for (const CardField& field : CardFields) keys.push_back(field.key);
      WriteCsvRecord(out, keys, target);
      for (const OfficerCard& card : cards) WriteCsvRecord(out, CardTexts(card), target);
      break;
    }
    case TextFormat::Json:
      out << "{\"cards\": [";
      for (std::size_t i = 0; i < cards.size(); ++i) {
        const TextRow texts = CardTexts(cards[i]);
        out << (i == 0 ? "\n  {" : ",\n  {");
        for (int f = 0; f < CARD_FIELD_COUNT; ++f) {
          out << (f == 0 ? "" : ", ") << JsonString(CardFields[f].key) << ": " << JsonString(texts[f]);
        }
        out << '}';
      }
      // With no card the output is {"cards": []} on one line; otherwise each object sits on its
      // own line and "]}" follows on a new one.
      out << (cards.empty() ? "]}\n" : "\n]}\n");
      break;
  }
}

}  // namespace velo
