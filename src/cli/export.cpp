// The export modes: each reads the save the way the window's command does and
// prints the texts the window would show, decoded to UTF-8. No Qt here.
#include "cli.h"
#include "output.h"

#include "codepage.h"
#include "columns.h"
#include "messages.h"
#include "officer_card.h"
#include "officer_list.h"
#include "officer_record.h"
#include "officer_search.h"
#include "quiz.h"
#include "tables.h"
#include "treasures.h"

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
  OfficerList list;
  if (list.load(inv.file, OfficerList::Names::Any) != LOAD_OK) return CannotRead(err, inv.file, msg::kCannotReadFile);
  for (const int column : inv.sorts) list.clickColumn(column);
  std::vector<int> every(static_cast<std::size_t>(list.rowCount()));
  for (int r = 0; r < list.rowCount(); ++r) every[static_cast<std::size_t>(r)] = r;
  WriteOfficerList(out, inv.format, list.rows(), every);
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
  for (const std::string& heading : QuizHeadings()) header.push_back(Cp949ToUtf8(heading));
  std::vector<TextRow> rows;
  for (int q = 0; q < QUIZ_COUNT; ++q) {
    TextRow row = {Cp949ToUtf8(QuizQuestions()[q])};
    for (const std::string& answer : QuizAnswers()[q]) row.push_back(Cp949ToUtf8(answer));
    rows.push_back(std::move(row));
  }
  WriteRows(out, inv.format, header, rows, false);
  return Finish(out, err, 0);
}

// The card's texts in binding order, decoded.
TextRow CardTexts(const OfficerCard& card) {
  TextRow texts;
  for (const CardField& field : CardFields) texts.push_back(Cp949ToUtf8(field.Of(card)));
  return texts;
}

// "label: value", or the label alone when there is no value (an empty D-Day).
std::string Labelled(const std::string& label, const std::string& value) {
  return value.empty() ? label : label + " " + value;
}

// One card for a terminal, laid out like the dialog: the name caption, then
// one labelled line per box of the card.
void WriteCardTable(std::ostream& out, const OfficerCard& card) {
  const auto u = [](const std::string& cp949) { return TerminalSafe(Cp949ToUtf8(cp949)); };
  const auto abilities = [&](const std::string& title, const std::array<std::string, ABILITY_COUNT>& values) {
    std::string line = u(title);
    for (int k = 0; k < ABILITY_COUNT; ++k) line += "  " + Labelled(u(AbilityNames()[k]) + ":", u(values[k]));
    return line;
  };
  out << u(card.nameTitle) << '\n'
      << "  " << Labelled("소재:", u(card.place)) << '\n'
      << "  " << Labelled("꿈:", u(card.dream)) << '\n'
      << "  " << Labelled("성장:", u(card.growth)) << '\n'
      << "  " << Labelled("등장연도:", u(card.debutYear)) << '\n'
      << "  " << Labelled("탄생연도:", u(card.birthYear)) << '\n'
      << "  " << Labelled("나이:", u(card.age)) << '\n'
      << "  " << abilities(card.curTitle, card.curAbility) << '\n'
      << "  " << abilities(card.maxTitle, card.maxAbility) << '\n'
      << "  " << Labelled("기타 능력:", u(card.other)) << '\n'
      << "  " << Labelled("D-Day:", u(card.dDay)) << '\n';
}

void WriteCards(std::ostream& out, Format format, const std::vector<OfficerCard>& cards) {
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
      for (const OfficerCard& card : cards) WriteCsvRecord(out, CardTexts(card));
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
  SaveFile save;
  if (!save.Open(inv.file)) return CannotRead(err, inv.file, msg::kCannotReadFile);
  const int year = ReadGameYear(save);
  save.Close();

  // A name with no code page 949 form, or longer than any stored name, can
  // match nothing; it is never cut down to fit.
  std::string name;
  const bool searchable = Utf8ToCp949(inv.name, name) && name.size() <= SEARCH_NAME_MAX;

  std::vector<OfficerCard> cards;
  if (searchable) {
    const int result =
        FindOfficer(inv.file, name, year, dday, [&](const OfficerCard& card) { cards.push_back(card); });
    if (result != FIND_DONE) return CannotRead(err, inv.file, msg::kCannotReadFile);
  }

  // Nothing found: the table prints nothing, CSV its header, JSON no cards.
  WriteCards(out, inv.format, cards);
  const int status = Finish(out, err, cards.empty() ? 1 : 0);
  if (status == 1) err << "findvelo: " << TerminalSafe(inv.name) << msg::kNotFoundSuffix << '\n';
  return status;
}

}  // namespace

void WriteOfficerList(std::ostream& out, Format format, const TextStore& store, std::span<const int> rowIndexes) {
  TextRow header;
  for (const std::string& text : ColumnHeaders()) header.push_back(Cp949ToUtf8(text));
  std::vector<TextRow> rows;
  rows.reserve(rowIndexes.size());
  for (const int r : rowIndexes) {
    TextRow row;
    for (const std::string& cell : store.GetRow(r)) row.push_back(Cp949ToUtf8(cell));
    rows.push_back(std::move(row));
  }
  std::vector<bool> rightAlign(COLUMN_COUNT, false);
  for (int c = 0; c < COLUMN_COUNT; ++c) rightAlign[c] = IsNumberColumn(c);
  WriteRows(out, format, header, rows, true, rightAlign);
}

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
