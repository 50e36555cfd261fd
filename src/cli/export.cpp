// The export modes: each reads the save the way the window's command does and
// prints the texts the window would show, decoded to UTF-8. No Qt here.
#include "cli.h"
#include "output.h"

#include "cells.h"
#include "codepage.h"
#include "load_save.h"
#include "messages.h"
#include "officer_reader.h"
#include "person_card.h"
#include "quiz.h"
#include "tables.h"
#include "text_store.h"
#include "treasures.h"
#include "zel_doc.h"

#include <ostream>

namespace velo::cli {
namespace {

constexpr char kTreasureItemHeader[] = "아이템";
constexpr char kTreasureOwnerHeader[] = "소재(소유자)";
constexpr char kQuestionHeader[] = "질문";

// An error with the file, in the system's own words: "findvelo: PATH: TEXT".
// The path shows control characters and stray bytes as U+FFFD, as the tables do.
int CannotRead(std::ostream& err, const std::string& path, const char* text) {
  err << "findvelo: " << TerminalSafe(path) << ": " << text << '\n';
  return 2;
}

// Every export ends here: a failed write (a full disk, a closed pipe) is not success.
int Finish(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  if (!out) {
    err << "findvelo: the output cannot be written\n";
    return 2;
  }
  return status;
}

// {"columns": [...], "rows": [
//   [...],
//   [...]
// ]}
void WriteJsonRows(std::ostream& out, const TextRow* columns, const std::vector<TextRow>& rows) {
  out << '{';
  if (columns != nullptr) out << "\"columns\": " << JsonArray(*columns) << ", ";
  out << "\"rows\": [";
  for (std::size_t i = 0; i < rows.size(); ++i) out << (i == 0 ? "\n  " : ",\n  ") << JsonArray(rows[i]);
  out << (rows.empty() ? "]}\n" : "\n]}\n");
}

void WriteRows(std::ostream& out, Format format, const TextRow& header, const std::vector<TextRow>& rows,
               bool jsonColumns, const std::vector<bool>& rightAlign = {}) {
  switch (format) {
    case Format::Table:
      WriteTable(out, header, rows, rightAlign);
      break;
    case Format::Csv:
      WriteCsvRecord(out, header);
      for (const TextRow& row : rows) WriteCsvRecord(out, row);
      break;
    case Format::Json:
      WriteJsonRows(out, jsonColumns ? &header : nullptr, rows);
      break;
  }
}

int ExportList(const Invocation& inv, std::ostream& out, std::ostream& err) {
  OfficerReader reader;
  CZelDoc doc;
  TextStore store;
  if (LoadSave(reader, doc, store, inv.file, nullptr, /*requireSlotName=*/false) != LOAD_OK) {
    return CannotRead(err, inv.file, msg::kCannotReadFile);
  }
  for (const int column : inv.sorts) OnColumnClick(doc, store, column);

  TextRow header;
  for (int c = 0; c < COLUMN_COUNT; ++c) header.push_back(Cp949ToUtf8(ColumnHeaders[c]));
  std::vector<TextRow> rows;
  rows.reserve(store.RowCount());
  for (int r = 0; r < store.RowCount(); ++r) {
    TextRow row;
    for (int c = 0; c < COLUMN_COUNT; ++c) row.push_back(Cp949ToUtf8(store.GetCell(r, c)));
    rows.push_back(std::move(row));
  }
  // Numbers (age, years, averages, abilities, traits) line up on the right.
  std::vector<bool> rightAlign(COLUMN_COUNT, false);
  for (int c = 4; c <= 22; ++c) rightAlign[c] = true;
  WriteRows(out, inv.format, header, rows, true, rightAlign);
  return Finish(out, err, 0);
}

int ExportTreasures(const Invocation& inv, std::ostream& out, std::ostream& err) {
  std::vector<TreasureRow> treasures;
  if (!LoadTreasureRows(inv.file, treasures)) return CannotRead(err, inv.file, msg::kCannotReadData);
  const TextRow header = {kTreasureItemHeader, kTreasureOwnerHeader};
  std::vector<TextRow> rows;
  for (const TreasureRow& t : treasures) rows.push_back({Cp949ToUtf8(t.item), Cp949ToUtf8(t.owner)});
  WriteRows(out, inv.format, header, rows, true);
  return Finish(out, err, 0);
}

int ExportQuiz(const Invocation& inv, std::ostream& out, std::ostream& err) {
  TextRow header = {kQuestionHeader};
  for (const char* heading : QuizHeadings) header.push_back(Cp949ToUtf8(heading));
  std::vector<TextRow> rows;
  for (int q = 0; q < QUIZ_COUNT; ++q) {
    TextRow row = {Cp949ToUtf8(QuizQuestions[q])};
    for (int a = 0; a < 3; ++a) row.push_back(Cp949ToUtf8(QuizAnswers[q][a]));
    rows.push_back(std::move(row));
  }
  WriteRows(out, inv.format, header, rows, false);
  return Finish(out, err, 0);
}

// The card's texts in binding order, decoded.
TextRow CardTexts(const PersonCard& card) {
  TextRow texts;
  for (const CardField& field : CardFields) texts.push_back(Cp949ToUtf8(card.*field.member));
  return texts;
}

// "label: value", or the label alone when there is no value (an empty D-Day).
std::string Labelled(const std::string& label, const std::string& value) {
  return value.empty() ? label : label + " " + value;
}

// One card for a terminal, laid out like the dialog: the name caption, then
// one labelled line per box of the card.
void WriteCardTable(std::ostream& out, const PersonCard& card) {
  const auto u = [](const std::string& cp949) { return TerminalSafe(Cp949ToUtf8(cp949)); };
  const auto abilities = [&](const std::string& title, const std::string* const values[5]) {
    std::string line = u(title);
    for (int k = 0; k < ABILITY_COUNT; ++k) line += "  " + Labelled(u(AbilityNames[k]) + ":", u(*values[k]));
    return line;
  };
  const std::string* const cur[5] = {&card.m_strCurAbility1, &card.m_strCurAbility2, &card.m_strCurAbility3,
                                     &card.m_strCurAbility4, &card.m_strCurAbility5};
  const std::string* const max[5] = {&card.m_strMaxAbility1, &card.m_strMaxAbility2, &card.m_strMaxAbility3,
                                     &card.m_strMaxAbility4, &card.m_strMaxAbility5};
  out << u(card.m_strNameTitle) << '\n'
      << "  " << Labelled("소재:", u(card.m_strPlace)) << '\n'
      << "  " << Labelled("꿈:", u(card.m_strDream)) << '\n'
      << "  " << Labelled("성장:", u(card.m_strGrowth)) << '\n'
      << "  " << Labelled("등장연도:", u(card.m_strDebutYear)) << '\n'
      << "  " << Labelled("탄생연도:", u(card.m_strBirthYear)) << '\n'
      << "  " << Labelled("나이:", u(card.m_strAge)) << '\n'
      << "  " << abilities(card.m_strCurTitle, cur) << '\n'
      << "  " << abilities(card.m_strMaxTitle, max) << '\n'
      << "  " << Labelled("기타 능력:", u(card.m_strOther)) << '\n'
      << "  " << Labelled("D-Day:", u(card.m_strDDay)) << '\n';
}

void WriteCards(std::ostream& out, Format format, const std::vector<PersonCard>& cards) {
  switch (format) {
    case Format::Table:
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) out << '\n';
        WriteCardTable(out, cards[i]);
      }
      break;
    case Format::Csv: {
      TextRow keys;
      for (const CardField& field : CardFields) keys.push_back(field.key);
      WriteCsvRecord(out, keys);
      for (const PersonCard& card : cards) WriteCsvRecord(out, CardTexts(card));
      break;
    }
    case Format::Json:
      out << "{\"cards\": [";
      for (std::size_t i = 0; i < cards.size(); ++i) {
        const TextRow texts = CardTexts(cards[i]);
        out << (i == 0 ? "\n  {" : ",\n  {");
        for (int f = 0; f < CARD_FIELD_COUNT; ++f) {
          out << (f == 0 ? "" : ", ") << JsonString(CardFields[f].key) << ": " << JsonString(texts[f]);
        }
        out << '}';
      }
      out << (cards.empty() ? "]}\n" : "\n]}\n");
      break;
  }
}

int ExportFind(const Invocation& inv, std::ostream& out, std::ostream& err, int dday) {
  // The cards count ages from the save's game year, as the loaded document does.
  OfficerReader reader;
  if (!reader.m_file.Open(inv.file)) return CannotRead(err, inv.file, msg::kCannotReadFile);
  const int year = reader.GetYear();
  reader.m_file.Close();

  // A name with no code page 949 form, or longer than any stored name, can
  // match nothing; it is never cut down to fit.
  std::string name;
  const bool searchable = Utf8ToCp949(inv.name, name) && name.size() <= SEARCH_NAME_MAX;

  std::vector<PersonCard> cards;
  if (searchable) {
    const int result = FindOfficer(reader, inv.file, name, year, dday,
                                   [&](const PersonCard& card) { cards.push_back(card); });
    if (result != FIND_DONE) return CannotRead(err, inv.file, msg::kCannotReadFile);
  }

  // Nothing found: the table prints nothing, CSV its header, JSON no cards.
  WriteCards(out, inv.format, cards);
  const int status = Finish(out, err, cards.empty() ? 1 : 0);
  if (status == 1) err << "findvelo: " << TerminalSafe(inv.name) << msg::kNotFoundSuffix << '\n';
  return status;
}

}  // namespace

int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err, int dday) {
  switch (inv.mode) {
    case Mode::List: return ExportList(inv, out, err);
    case Mode::Treasures: return ExportTreasures(inv, out, err);
    case Mode::Find: return ExportFind(inv, out, err, dday);
    case Mode::Quiz: return ExportQuiz(inv, out, err);
    case Mode::Help:
      out << HelpText("findvelo");
      return Finish(out, err, 0);
    case Mode::Version:
      out << VersionText();
      return Finish(out, err, 0);
    case Mode::UsageError:
      err << "findvelo: " << TerminalSafe(inv.error) << '\n';
      return 2;
    case Mode::Window:
      break;
  }
  err << "findvelo: no export was asked for; use --list, --treasures, --find or --quiz\n";
  return 2;
}

int RunExport(const Invocation& inv, std::ostream& out, std::ostream& err) {
  return RunExport(inv, out, err, GetDDay());
}

}  // namespace velo::cli
