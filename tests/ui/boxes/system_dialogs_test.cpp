/*
 * Runs the file dialogs, the message box and the splash for real and answers them through Qt's own
 * widgets. A call such as AskSaveFileName does not return until its dialog closes, so a test first
 * queues its answers with WhenWaiting and then makes the call. The queued steps use Front to reach
 * the dialog that is waiting and Confirm to type a name and press Enter. Steps must be queued in
 * the order in which the dialogs appear, and one of them has to close the last dialog.
 */
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

#include "core/services/scoped_value.h"
#include "platform/kit/storage.h"
#include "tests/ui/boxes/box_fixture.h"
#include "texts/services.h"
#include "ui/boxes/file_dialogs.h"
#include "ui/boxes/splash.h"

namespace hv::test {
namespace {

namespace fs = std::filesystem;

using SystemDialogs = BoxFixture;

// Pairs of a label and a pattern, each part ended by a bar. The save test expects them in Qt's
// form, where *.* becomes "All files (*)".
constexpr char kFilter[] = "Backups (*.HVB)|*.HVB|All files|*.*|";

template <typename Dialog>
Dialog& Front() {
    // A cast to a reference throws std::bad_cast when another kind of widget is in front, so a
    // step cannot go on with the wrong dialog.
    return dynamic_cast<Dialog&>(*QApplication::activeModalWidget());
}

/// Types over the suggested name, if there is a name to type, and presses Enter.
void Confirm(const QString& name = {}) {
    // This is the object name inside Qt's own file dialog; a native dialog of the desktop has no
    // such child.
    auto* field = Front<QFileDialog>().findChild<QLineEdit*>("fileNameEdit");
    if (!name.isEmpty()) field->setText(name);
    // Posted and not sent, so the step returns before Enter takes effect and perhaps opens a
    // further box. The event queue takes ownership of the event.
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

TEST_F(SystemDialogs, SaveAddsTheExtensionAndKeepsALongPathWhole) {
    // Each name stays below the usual limit of 255 characters, while the whole path is longer than
    // 400.
    const fs::path folder = temp / std::string(200, 'a') / std::string(200, 'b');
    fs::create_directories(folder);
    const fs::path current = fs::current_path();

    WhenWaiting([] {
        EXPECT_EQ(Front<QFileDialog>().nameFilters(), (QStringList{"Backups (*.HVB)", "All files (*)"}));
        Confirm();
    });
    EXPECT_EQ(AskSaveFileName(folder / "HV122626.HVB", "Back Up", kFilter, "HVB"), folder / "HV122626.HVB");
    // The starting point is a folder this time, so there is no suggested name, and "monday" gets
    // the extension.
    WhenWaiting([] { Confirm("monday"); });
    EXPECT_EQ(AskSaveFileName(folder, "Back Up", kFilter, "HVB"), folder / "monday.HVB");
    EXPECT_EQ(fs::current_path(), current);
}

TEST_F(SystemDialogs, SaveAsksBeforeItReplacesAndOpenWantsAFileThatExists) {
    WriteFile(temp / "old.HVB", "x");
    // Queues three steps: confirm the name, dismiss the objection, then cancel the file dialog,
    // which is still open behind it. The pointers are captured by value because the steps run
    // after this lambda has returned.
    const auto objectAndCancel = [](const char* name, const char* objection) {
        WhenWaiting([name] { Confirm(name); });
        WhenWaiting([objection] {
            EXPECT_TRUE(Front<QMessageBox>().text().contains(objection));
            Front<QMessageBox>().reject();
        });
        WhenWaiting([] { Front<QFileDialog>().reject(); });
    };
    // "old" is typed without its extension and still meets old.HVB, so the extension is added
    // before the check for an existing file.
    objectAndCancel("old", "already exists");
    EXPECT_EQ(AskSaveFileName(temp.Path(), "Back Up", kFilter, "HVB"), std::nullopt);
    objectAndCancel("new.HVB", "not found");
    EXPECT_EQ(AskOpenFileName(temp.Path(), "Restore", kFilter), std::nullopt);

    // Opening adds no extension: "staff" is found as typed although the first filter does not
    // match it.
    WriteFile(temp / "staff", "a file without an extension");
    for (const char* name : {"old.HVB", "staff"}) {
        WhenWaiting([name] { Confirm(name); });
        EXPECT_EQ(AskOpenFileName(temp.Path(), "Restore", kFilter), temp / name);
    }
}

TEST_F(SystemDialogs, OpenTakesTheTypedFileInAFolderThatIsPickedButNotYetOpen) {
    fs::create_directory(temp / "folder");
    WriteFile(temp / "folder" / "staff.csv", "x");
    WhenWaiting([&] {
        // So Qt leaves it when a path is typed faster than it reads the folders on the way.
        QFileDialog& dialog = Front<QFileDialog>();
        auto* list = dialog.findChild<QListView*>("listView");
        const auto* model = static_cast<const QFileSystemModel*>(list->model());
        // The folder is selected in the list while the dialog still shows its parent. The typed
        // name must then count from the selected folder.
        list->selectionModel()->select(model->index(QString::fromStdString((temp / "folder").string())),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("staff.csv");
        // accept() is protected in QFileDialog but public in QDialog; the virtual call still
        // reaches the version of QFileDialog.
        static_cast<QDialog&>(dialog).accept();
        // If the dialog did not accept the name, closing it here lets the call return and the test
        // fail instead of hang.
        if (dialog.isVisible()) dialog.reject();
    });
    EXPECT_EQ(AskOpenFileName(temp.Path(), "Import", kFilter), temp / "folder" / "staff.csv");
}

TEST_F(SystemDialogs, TheDetailedListShowsSizesTypesAndDatesWhole) {
    const fs::path backup = temp / "HV122926.HVB";
    WriteFile(backup, std::string(61'245, 'x'));
    // The widths that the dialog remembers from an earlier run, perhaps in another font, stand for nothing.
    const QString configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Applies to QSettings objects created from now on, so it has to come before the header state
    // is written and the dialog is opened.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(temp.Path().string()));
    const ScopeExit restore(
        [&] { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuration); });
    {
        QStandardItemModel columns(0, 4);
        QHeaderView narrow(Qt::Horizontal);
        narrow.setModel(&columns);
        // Columns 1 to 3 are saved 20 pixels wide, under the key from which the file dialog
        // restores its header. A dialog that trusted them would cut off its details.
        for (int column = 1; column < 4; ++column) narrow.resizeSection(column, 20);
        QSettings(QSettings::UserScope, "QtProject")
            .setValue("FileDialog/treeViewHeader", narrow.saveState());
    }
    WhenWaiting([&] {
        QFileDialog& dialog = Front<QFileDialog>();
        dialog.setViewMode(QFileDialog::Detail);
        auto* details = dialog.findChild<QTreeView*>("treeView");
        const auto* model = static_cast<const QFileSystemModel*>(details->model());
        const QModelIndex file = model->index(QString::fromStdString(backup.string()));
        // The model reads the folder and the files' details on a thread of its own.
        for (int turn = 0; turn < 200 && model->data(file.siblingAtColumn(3)).toString().isEmpty(); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A few more turns let the view adjust its columns after the last detail has arrived.
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int column = 1; column < model->columnCount(); ++column) {
            const QModelIndex cell = file.siblingAtColumn(column);
            // A section at least as wide as the cell's size hint shows the text without an
            // ellipsis. Column 0, the name, is not checked.
            EXPECT_GE(details->header()->sectionSize(column), details->sizeHintForIndex(cell).width())
                << model->data(cell).toString().toStdString();
        }
        dialog.reject();
    });
    EXPECT_EQ(AskOpenFileName(temp.Path(), "Restore", kFilter), std::nullopt);
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    // Resolves links as far as the path exists, so places that have not been created yet can be
    // compared too.
    const fs::path whole = fs::weakly_canonical(path);
    const fs::path outer = fs::weakly_canonical(folder);
    // Compares whole path elements and not characters: /tmp/run2 is not within /tmp/run, but
    // /tmp/run/x is, and so is /tmp/run itself.
    return std::mismatch(outer.begin(), outer.end(), whole.begin(), whole.end()).first == outer.end();
}

// What a dialog remembers (its history, the last folder), the font cache and every other file that is kept
// for the user go into the test run's own folder, beside its temporary files, and not into the user's home.
TEST_F(SystemDialogs, ATestRunWritesNothingOfTheUsers) {
    WhenWaiting([] { Confirm(); });
    EXPECT_EQ(AskSaveFileName(temp / "x.HVB", "Back Up", kFilter, "HVB"), temp / "x.HVB");
    const fs::path remembered = QSettings(QSettings::UserScope, "QtProject").fileName().toStdString();
    EXPECT_TRUE(fs::exists(remembered)) << remembered;

    // Taken from the user database and not from HOME, which may point into the run's folder.
    const fs::path account = getpwuid(getuid())->pw_dir;
    const fs::path run = fs::temp_directory_path().parent_path();
    std::vector<fs::path> places{remembered, std::getenv("HOME")};
    for (const auto kind : {QStandardPaths::HomeLocation, QStandardPaths::GenericConfigLocation,
                            QStandardPaths::GenericDataLocation, QStandardPaths::GenericCacheLocation,
                            QStandardPaths::RuntimeLocation, QStandardPaths::TempLocation})
        places.push_back(QStandardPaths::writableLocation(kind).toStdString());
    for (const fs::path& place : places) {
        // Every path lies within "/", so for an account with that home the check would say
        // nothing.
        if (account != "/") {
            EXPECT_FALSE(IsWithin(place, account)) << place;
        }
        EXPECT_TRUE(IsWithin(place, run)) << place << " lies outside " << run;
    }
}

TEST_F(SystemDialogs, WithoutAWindowASystemBoxShowsAndTheAnswerIsCancel) {
    // With its window closed, the program has to fall back on a system box. The answer is cancel
    // even though the box is accepted.
    manager.Close(window);
    WhenWaiting([] {
        EXPECT_EQ(Front<QMessageBox>().windowTitle(), "Halvora® File Error");
        EXPECT_EQ(Front<QMessageBox>().text(), "Go on?");
        Front<QMessageBox>().accept();
    });
    EXPECT_EQ(AskProceedCancel(Msg::FileErrorTitle, Coded("^b Go on?")), MBR_CANCEL);
}

TEST_F(SystemDialogs, TheSplashShowsUntilItIsClosed) {
    const auto splashes = [] {
        return std::ranges::count_if(QApplication::topLevelWidgets(), [](const QWidget* widget) {
            return widget->isVisible() && widget->windowType() == Qt::SplashScreen;
        });
    };
    const kit::UI_STORAGE storage(BuiltProgramDirectory() / "DAYBTMP.DAT");
    // The storage is made the default before the splash is shown, and it lives until the test
    // ends.
    storage.MakeDefault();
    ShowSplash();
    EXPECT_EQ(splashes(), 1);
    CloseSplash(SplashWait::No);
    EXPECT_EQ(splashes(), 0);
}

}  // namespace
}  // namespace hv::test
