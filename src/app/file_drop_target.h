// Local files dropped on a widget: a drag that carries any is accepted, and
// the files are handed on as the file system spells them (the URL's
// percent-encoded path decoded to bytes, so a name that is not UTF-8
// survives). Other drags are refused.
#pragma once

#include <QObject>

#include <string>
#include <vector>

class QWidget;

namespace velo::app {

class FileDropTarget : public QObject {
  Q_OBJECT
public:
  // Makes `widget` take drops.
  explicit FileDropTarget(QWidget* widget);

signals:
  // The widget's window is active again when this comes.
  void filesDropped(const std::vector<std::string>& files);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* m_widget;
};

}  // namespace velo::app
