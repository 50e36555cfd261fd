/*
 * Filters a widget's drag-enter and drop events and turns local file URLs into raw path bytes.
 * Both events are consumed for the watched widget; only a drag with at least one local file is
 * accepted, and a drop activates the window before filesDropped is emitted.
 */
#include "file_drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace velo::app {

namespace {

std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> files;
  if (mime == nullptr || !mime->hasUrls()) return files;
  for (const QUrl& url : mime->urls()) {
    if (!url.isLocalFile()) continue;
    // The fully encoded path is ASCII, so toLatin1 loses nothing, and decoding gives the exact
    // bytes: "/tmp/a%20b" becomes "/tmp/a b".
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!bytes.isEmpty()) files.push_back(bytes.toStdString());
  }
  return files;
}

}  // namespace

FileDropTarget::FileDropTarget(QWidget* widget) : QObject(widget), m_widget(widget) {
  widget->setAcceptDrops(true);
  widget->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return false;
  if (event->type() == QEvent::DragEnter) {
    auto* enter = static_cast<QDragEnterEvent*>(event);
    if (!LocalFiles(enter->mimeData()).empty()) enter->acceptProposedAction();
    // Consumed even when not accepted, which leaves the drag refused.
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const std::vector<std::string> files = LocalFiles(drop->mimeData());
    if (files.empty()) return true;
    drop->acceptProposedAction();
    // Activation comes before the emit, so the signal's receivers find the window active.
    m_widget->activateWindow();
    emit filesDropped(files);
    return true;
  }
  return false;
}

}  // namespace velo::app
