/*
 * Bounds-checked reads and writes of CZelDoc's per-column sort direction flags.
 */
#include "zel_doc.h"

namespace velo {
namespace {
bool InRange(int column) { return column >= 0 && column < CZelDoc::kColumns; }
}  // namespace

int CZelDoc::GetSortDir(int column) const { return InRange(column) ? m_nSortDir[column] : 0; }

void CZelDoc::SetSortDir(int column, int value) {
  if (InRange(column)) m_nSortDir[column] = value;
}

int CZelDoc::ToggleSortDir(int column) {
  if (!InRange(column)) return 0;
  // Any value other than 1, including one stored by SetSortDir, becomes 1; a 1 becomes 0.
  m_nSortDir[column] = m_nSortDir[column] == 1 ? 0 : 1;
  return m_nSortDir[column];
}

void CZelDoc::ResetSortDir() {
  for (int k = 0; k < kColumns; ++k) m_nSortDir[k] = k <= 6 ? 1 : 0;
}

}  // namespace velo
