// What the session computes, decoded to UTF-8 and written in one of the three
// text formats: the officer list, the treasure catalog, the quiz answers and
// officer cards. The export writes these; the window's list export writes the
// list through here too.
#pragma once

#include "officer_card.h"
#include "text_formats.h"
#include "text_store.h"
#include "treasures.h"

#include <iosfwd>
#include <span>
#include <vector>

namespace velo {

// The header, then the given rows of `rows` in the order given. Number
// columns are right-aligned in the table.
void WriteOfficerList(std::ostream& out, TextFormat format, const TextStore& rows, std::span<const int> rowIndexes,
                      OutputTarget target = OutputTarget::Stream);
// "아이템", "소재(소유자)", then the 36 treasures; JSON names the columns.
void WriteTreasureCatalog(std::ostream& out, TextFormat format, const std::vector<TreasureRow>& treasures,
                          OutputTarget target = OutputTarget::Stream);
// "질문" and the three answer headings, then the questions; JSON gives the rows only.
void WriteQuizAnswers(std::ostream& out, TextFormat format, OutputTarget target = OutputTarget::Stream);
// Cards: for the table each laid out like the card, a blank line between
// them; CSV one record per card under the field keys; JSON objects by key.
// No card: the table prints nothing, CSV its header, JSON no cards.
void WriteCards(std::ostream& out, TextFormat format, const std::vector<OfficerCard>& cards,
                OutputTarget target = OutputTarget::Stream);

}  // namespace velo
