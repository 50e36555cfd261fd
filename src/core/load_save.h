// Loading a save into the officer list, and the sort on it.
#pragma once

#include "officer_reader.h"
#include "text_store.h"
#include "zel_doc.h"

#include <string>

namespace velo {

enum LoadResult : int { LOAD_OK = 0, LOAD_CANNOT_OPEN = -1, LOAD_NOT_A_SAVE = -2 };

// Opens `path`, lists every officer with status 2 outside records 520..549 in
// record order, writes the document's state and sets *title (code page 949:
// "SavedaNN(DATE) - Velo 장수탐색기"). Returns 0, -1 when the file cannot be
// opened (nothing changes), or -2 when requireSlotName is set and the name is
// not one of the ten slot names (only m_strFileName changes; the caller shows
// the message). The export passes requireSlotName = false to read any path;
// the title then begins with the file name when it is not a slot name.
int LoadSave(OfficerReader& reader, CZelDoc& doc, TextStore& store, const std::string& path,
             std::string* title = nullptr, bool requireSlotName = true);

// The same loop on a save already opened in reader.m_file (in memory, say);
// `path` only names it. Closes the file before returning.
int LoadOpenedSave(OfficerReader& reader, CZelDoc& doc, TextStore& store, const std::string& path,
                   std::string* title = nullptr, bool requireSlotName = true);

// The header click: flips the column's flag and sorts by it. Columns outside
// 0..23 do nothing.
void OnColumnClick(CZelDoc& doc, TextStore& store, int column);
// Selection sorts over the first n rows, comparing texts byte-wise unsigned.
void SortAscending(TextStore& store, int n, int column);
void SortDescending(TextStore& store, int n, int column);

}  // namespace velo
