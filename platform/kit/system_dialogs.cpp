#include "platform/kit/system_dialogs.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

#include "platform/kit/application.h"
#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/kit/screen.h"
#include "platform/kit/window_manager.h"
#include "platform/os/encoding.h"

namespace hv::kit {
namespace {

namespace fs = std::filesystem;

/// Qt ends the process when it finds nothing to show windows on.
bool HasDesktop() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString PathToQt(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

QStringList NameFilters(std::string_view filter) {
    const QStringList parts = qt::ToQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        const QString description = parts[index].section('(', 0, 0).trimmed();
        const QString patterns = QString(parts[index + 1]).replace(';', ' ').replace("*.*", "*");
        filters.append(description + " (" + patterns + ")");
    }
    return filters;
}

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(const QString& title, const QString& suffix)
        : QFileDialog(qt::FrontWidget(), title), suffix_(suffix) {}

    /// Qt would add the suffix even to the name of a file that exists without one, which then cannot be
    /// opened. When a path is typed faster than Qt reads the folders on the way, the field may already show
    /// only the name in the last folder while Qt holds that folder as picked, not yet opened; it would then
    /// open the folder and forget the name.
    void accept() override {
        const auto* field = findChild<QLineEdit*>("fileNameEdit");
        const QString name = field ? field->text() : QString();
        if (acceptMode() == AcceptOpen && !name.isEmpty()) {
            for (const QDir& folder : {directory(), QDir(selectedFiles().value(0))}) {
                const QFileInfo typed(folder, name);
                if (!typed.isFile()) continue;
                chosen_ = typed.absoluteFilePath();
                return QDialog::accept();  // NOLINT(bugprone-parent-virtual-call): Qt's would open the folder
            }
        }
        setDefaultSuffix({});
        if (acceptMode() == AcceptSave || !QFile::exists(selectedFiles().value(0))) setDefaultSuffix(suffix_);
        QFileDialog::accept();
    }

    /// Once the dialog has been accepted.
    QString Chosen() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

private:
    QString suffix_;
    QString chosen_;
};

/// Puts a dialog, as it shows, where the window manager says: Qt would centre it over its parent even on a
/// tool window.
class SystemDialogPlacer : public QObject {
public:
    SystemDialogPlacer(QDialog& dialog, WindowManager& manager) : dialog_(dialog), manager_(manager) {
        dialog.installEventFilter(this);
    }
    ~SystemDialogPlacer() override {
        dialog_.removeEventFilter(this);
        if (placed_) manager_.SystemDialogClosed();
    }
    SystemDialogPlacer(const SystemDialogPlacer&) = delete;
    SystemDialogPlacer& operator=(const SystemDialogPlacer&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) return false;
        if (event->type() == QEvent::Show && !placed_) Place();
        // A dialog that shows more of itself, as the print dialog's options do, may grow into a tool window.
        if (event->type() == QEvent::Resize && placed_ && dialog_.isVisible()) Follow();
        return false;
    }

private:
    /// The dialog's rectangle as Qt would place it: over the middle of its parent, within the screen.
    QRect CentredGeometry() const {
        QRect geometry = dialog_.geometry();
        if (dialog_.testAttribute(Qt::WA_Moved)) return geometry;
        const QWidget* parent = dialog_.parentWidget() ? dialog_.parentWidget()->window() : nullptr;
        const QRect screen = dialog_.screen()->availableGeometry();
        geometry.moveCenter(parent ? parent->frameGeometry().center() : screen.center());
        const auto within = [](int at, int first, int last) { return std::max(first, std::min(at, last)); };
        geometry.moveLeft(within(geometry.left(), screen.left() + kFrameWidth,
                                 screen.right() - kFrameWidth - geometry.width()));
        geometry.moveTop(within(geometry.top(), screen.top() + kFrameWidth + kCaptionHeight,
                                screen.bottom() - kFrameWidth - geometry.height()));
        return geometry;
    }

    void MoveTo(const Rect& outer, const Rect& inside) {
        dialog_.setGeometry(outer.left + kFrameWidth, outer.top + kFrameWidth + kCaptionHeight,
                            inside.Width(), inside.Height());
    }

    void Place() {
        placed_ = true;
        const Rect inside = qt::FromQt(CentredGeometry());
        const Rect outer = FramedBounds(inside);
        const Rect placed = manager_.OpenSystemDialog(outer);
        // Placed before Qt's own show handler, which then leaves a dialog that was moved where it is.
        if (placed != outer) MoveTo(placed, inside);
    }

    void Follow() {
        const Rect inside = qt::FromQt(dialog_.geometry());
        const Rect outer = FramedBounds(inside);
        const Rect placed = manager_.SystemDialogResized(outer);
        if (placed != outer) MoveTo(placed, inside);
    }

    QDialog& dialog_;
    WindowManager& manager_;
    bool placed_ = false;
};

/// Over the front window. Enter presses OK, and Escape Cancel when the box has it.
QMessageBox::StandardButton RunSystemBox(QMessageBox::Icon icon, std::string_view caption,
                                         std::string_view text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, qt::ToQt(caption), qt::ToQt(text).trimmed(), buttons, qt::FrontWidget());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    return static_cast<QMessageBox::StandardButton>(qt::RunSystemDialog(box));
}

/// In the detailed list, the size, type and date get the room that they need, and the name what is left.
void FitDetailColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

void StartAt(QFileDialog& dialog, const fs::path& initial) {
    std::error_code error;
    if (fs::is_directory(initial, error)) return dialog.setDirectory(PathToQt(initial));
    if (fs::is_directory(initial.parent_path(), error)) dialog.setDirectory(PathToQt(initial.parent_path()));
    dialog.selectFile(PathToQt(initial.filename()));
}

}  // namespace

QWidget* qt::FrontWidget() {
    const WindowManager* manager = WindowManager::Instance();
    const Window* front = manager ? manager->First() : nullptr;
    return front ? &qt::OuterWidgetOf(*front) : nullptr;
}

int qt::RunSystemDialog(QDialog& dialog) {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return dialog.exec();
    const SystemDialogPlacer placer(dialog, *manager);
    return dialog.exec();
}

void ShowSystemBox(std::string_view caption, std::string_view text) {
    std::optional<Application> application;
    if (!Application::Exists()) {
        std::fprintf(stderr, "%s: %s\n", os::ToUtf8(caption).c_str(), os::ToUtf8(text).c_str());
        if (!HasDesktop()) return;
        application.emplace();
    }
    RunSystemBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

bool AskSystemQuestion(std::string_view caption, std::string_view text) {
    const bool ok = RunSystemBox(QMessageBox::Information, caption, text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    qt::RethrowKeptError();
    return ok;
}

std::optional<fs::path> RunFileDialog(const FileDialog& request) {
    const bool saving = request.kind == FileDialogKind::Save;
    FileDialogWidget dialog(qt::ToQt(request.title), qt::ToQt(request.defaultExtension));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.filter));
    FitDetailColumns(dialog);
    StartAt(dialog, request.initial);

    const bool chosen = qt::RunSystemDialog(dialog) == QDialog::Accepted && !dialog.Chosen().isEmpty();
    qt::RethrowKeptError();
    if (!chosen) return std::nullopt;
    return QFile::encodeName(dialog.Chosen()).toStdString();
}

}  // namespace hv::kit
