// The document: the state of the save being shown, for the whole run.
#pragma once

#include <string>

namespace velo {

class CZelDoc {
public:
  static constexpr int kColumns = 24;

  int m_nRow = 0;
  int m_nYear = 0;
  std::string m_strFileName;
  int m_nSlot = 0;
  int m_nCurSum = 0;
  int m_nMaxSum = 0;
  int m_nSortDir[kColumns] = {};

  int GetRow() const { return m_nRow; }
  void SetRow(int row) { m_nRow = row; }
  int IncRow() { return ++m_nRow; }
  int GetYear() const { return m_nYear; }
  void SetYear(int year) { m_nYear = year; }
  std::string GetFileName() const { return m_strFileName; }
  void SetFileName(const std::string& name) { m_strFileName = name; }
  int GetSlot() const { return m_nSlot; }
  void SetSlot(int slot) { m_nSlot = slot; }
  int GetCurSum() const { return m_nCurSum; }
  void SetCurSum(int sum) { m_nCurSum = sum; }
  int GetMaxSum() const { return m_nMaxSum; }
  void SetMaxSum(int sum) { m_nMaxSum = sum; }

  // Direction flags: 1 means the next click sorts ascending. A column outside
  // 0..23 reads 0 and is never written.
  int GetSortDir(int column) const;
  void SetSortDir(int column, int value);
  int ToggleSortDir(int column);
  void ResetSortDir();  // 1 for columns 0..6, 0 for 7..23
};

}  // namespace velo
