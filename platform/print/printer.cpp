/*
 * Prints through Qt, to a PDF file or to a printer. Drawing is passed on as strokes: for a file
 * they run at once, for a printer they are held and replayed when the document ends. A PDF grows
 * in a draft beside its target and takes the target's place after it has been checked and synced.
 * A document starts before its pages and their drawing, and ends last. A font has to be set before
 * text is measured or drawn, since there is no face until then.
 */
#include "platform/print/printer.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "platform/kit/qt/convert.h"
#include "platform/kit/qt/native.h"
#include "platform/os/files.h"

namespace hv::print {
namespace {

namespace fs = std::filesystem;
using kit::qt::ToQt;

// The highest page that the dialog offers while the length of the document is unknown.
constexpr int kMostPages = 999'999;
/// Where Qt keeps the options that it passes on to the print system.
constexpr auto kSystemOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xFE00);

/// A font with its measures. Kerning and ligatures are off, so a text is as wide as its characters together.
struct Face {
    Face(const Font& wanted, const QPrinter& printer) : font(wanted), native(ToQt(wanted.family)) {
        constexpr int kTrialSize = 1000;
        native.setBold(font.bold);
        native.setKerning(false);
        native.setHintingPreference(QFont::PreferNoHinting);
        native.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
        native.setPixelSize(kTrialSize);
        const double trialHeight = QFontMetricsF(native, &printer).height();
        // The height grows in step with the pixel size, so one trial is enough: if 1000 pixels
        // measure 1150 high, a wanted height of 115 gives 115 * 1000 / 1150 = 100. Qt takes no
        // size below 1.
        native.setPixelSize(std::max(1, qRound(font.height * kTrialSize / trialHeight)));

        const QFontMetricsF metrics(native, &printer);
        lineHeight = qRound(metrics.lineSpacing());
        descent = qRound(metrics.descent());
        // One width for each byte value lets a text be measured by look-up. The widths keep their
        // fractions, so that no rounding error adds up along a line.
        for (std::size_t code = 0; code < widths.size(); ++code)
            widths[code] = metrics.horizontalAdvance(ToQt(std::string(1, static_cast<char>(code)))[0]);
    }

    Font font;
    QFont native;
    int lineHeight = 0;
    int descent = 0;
    std::array<double, 256> widths{};
};

/// Where the last job went.
struct Destination {
    QString printer;
    QString file;
    QPageSize paper;
};
// Shared by all printers of the process, so that the next dialog starts where the last confirmed
// one ended. Printing straight to a PDF leaves it alone.
std::optional<Destination> lastDestination;

// Keeps for the program only what the print system will not do itself. If the printer makes
// copies, the count here stays 1; otherwise 3 copies would become 9. The range likewise stays
// whole when the system picks the pages: sending just pages 3 to 5 would leave it a job of three
// pages from which to pick 3 to 5 again.
PageChoice ChoiceOf(const QPrinter& printer) {
    PageChoice choice{.collate = printer.collateCopies(),
                      .lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst};
    if (!printer.supportsMultipleCopies()) choice.copies = printer.copyCount();

    const bool systemPicksPages =
        printer.outputFormat() == QPrinter::NativeFormat &&
        printer.printEngine()->property(kSystemOptions).toStringList().contains("page-ranges");
    if (printer.printRange() == QPrinter::PageRange && printer.toPage() > 0 && !systemPicksPages) {
        choice.first = printer.fromPage();
        choice.last = printer.toPage();
    }
    return choice;
}

/// Qt does not notice a write that fails, as on a full disk.
bool IsWholePdf(const QString& path) {
    // A PDF closes with this mark, so a file that was cut short lacks it in its last bytes.
    constexpr int kTail = 16;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > kTail && file.seek(file.size() - kTail) &&
           file.readAll().contains("%%EOF");
}

/// Those that the file has, or that it would get if it were new.
fs::perms PermissionsFor(const fs::path& file) {
    std::error_code error;
    if (const fs::file_status status = fs::status(file, error); fs::exists(status))
        return status.permissions();
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<fs::perms>(DEFFILEMODE & ~mask);
}

}  // namespace

struct Printer::State {
    using Stroke = std::function<void(QPainter&)>;

    bool IsFile() const { return !target.isEmpty(); }

    /// Qt cannot take back a job that it has begun for a printer, so that one is held until it is complete.
    void Draw(Stroke stroke) { IsFile() ? stroke(painter) : held.push_back(std::move(stroke)); }

    bool StartFile();
    bool EndFile();
    bool SendHeldJob();

    QString target;        ///< The file to print to, if any.
    QTemporaryFile draft;  ///< Lies beside the target, and takes its place at the end.
    QPrinter printer{QPrinter::HighResolution};
    // Declared after the printer and so destroyed before it, since a painter must not outlive its
    // device.
    QPainter painter;
    PageChoice choice;
    // A deque, because adding at its end moves no face: the current face and the held strokes
    // point into it, and a vector would leave them dangling when it grows.
    std::deque<Face> faces;
    const Face* face = nullptr;
    std::vector<Stroke> held;
    int pages = 0;
    bool failed = false;
};

bool Printer::State::StartFile() {
    const QFileInfo file(target);
    // The rename at the end needs rights to the folder alone, so a target that is write-protected
    // has to be refused here.
    if (file.exists() && !(file.isFile() && file.isWritable())) return false;
    // Resolves a link, so that the file it leads to is replaced and not the link itself.
    if (file.exists()) target = file.canonicalFilePath();
    // In the same folder the draft is on the same file system, which a rename cannot leave.
    draft.setFileTemplate(QFileInfo(target).dir().filePath(".printing-XXXXXX.pdf"));
    if (!draft.open()) return false;
    printer.setOutputFileName(draft.fileName());
    return painter.begin(&printer);
}

// Ending the painter writes the rest of the PDF, so the checks come after it. Until the rename the
// old target is untouched, and after a failure the draft is removed along with its object.
bool Printer::State::EndFile() {
    if (!painter.end() || !IsWholePdf(draft.fileName())) return false;
    const fs::path written = QFile::encodeName(draft.fileName()).toStdString();
    const fs::path file = QFile::encodeName(target).toStdString();
    std::error_code error;
    // A temporary file is made for its owner alone, so it needs the rights of the file it
    // replaces. A failure here does not stop the job: the rename sets the error anew.
    fs::permissions(written, PermissionsFor(file), error);
    if (!os::SyncToDisk(written)) return false;
    fs::rename(written, file, error);
    return !error;
}

bool Printer::State::SendHeldJob() {
    if (!painter.begin(&printer)) return false;
    for (const Stroke& stroke : held) stroke(painter);
    // Page breaks run among the strokes and may set the failure mark, so it is read after the
    // replay.
    return painter.end() && !failed && printer.printerState() != QPrinter::Error;
}

Printer::Printer(Orientation orientation) : state_(std::make_unique<State>()) {
    const bool portrait = orientation == Orientation::Portrait;
    state_->printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    state_->printer.setCollateCopies(true);
    state_->printer.setCreator("Halvora Deluxe");
}

Printer::~Printer() = default;

// Gives null when the user cancels; the destination remembered from before then stays as it was.
std::unique_ptr<Printer> Printer::Ask(Orientation orientation, int pageCount) {
    std::unique_ptr<Printer> result(new Printer(orientation));
    QPrinter& printer = result->state_->printer;
    if (lastDestination) {
        printer.setPrinterName(lastDestination->printer);
        printer.setOutputFileName(lastDestination->file);
        printer.setPageSize(lastDestination->paper);
    }

    QPrintDialog dialog(&printer, kit::qt::FrontWidget());
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                      QPrintDialog::PrintCollateCopies | QPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, pageCount == kUnknownPageCount ? kMostPages : pageCount);
    // Keeps the range valid when the page count is below 1.
    dialog.setFromTo(1, std::max(pageCount, 1));
    const bool confirmed = kit::qt::RunSystemDialog(dialog) == QDialog::Accepted;
    kit::qt::RethrowKeptError();
    if (!confirmed) return nullptr;

    lastDestination = {printer.printerName(), printer.outputFileName(), printer.pageLayout().pageSize()};
    result->state_->target = printer.outputFileName();
    // Copies and range are read here because the dialog has just set them on the printer.
    result->state_->choice = ChoiceOf(printer);
    return result;
}

std::unique_ptr<Printer> Printer::ToPdf(const fs::path& file, const PageChoice& choice,
                                        Orientation orientation) {
    std::unique_ptr<Printer> result(new Printer(orientation));
    result->state_->printer.setOutputFormat(QPrinter::PdfFormat);
    result->state_->target = QFile::decodeName(file.c_str());
    result->state_->choice = choice;
    return result;
}

std::string Printer::Name() const {
    return kit::qt::FromQt(state_->IsFile() ? state_->target : state_->printer.printerName());
}

const PageChoice& Printer::Choice() const {
    return state_->choice;
}

int Printer::DotsPerInch() const {
    return state_->printer.resolution();
}

kit::Size Printer::PageSize() const {
    return {state_->printer.width(), state_->printer.height()};
}

void Printer::SetFont(const Font& font) {
    std::deque<Face>& faces = state_->faces;
    const auto known = std::ranges::find(faces, font, &Face::font);
    // A font is measured once and found again by its value; a new one costs 256 measurements.
    state_->face = known != faces.end() ? &*known : &faces.emplace_back(font, state_->printer);
}

int Printer::LineHeight() const {
    return state_->face->lineHeight;
}

int Printer::Descent() const {
    return state_->face->descent;
}

// Rounds the sum once: three characters of 10.4 give 31.2 and so 31, where rounding each would
// give 30.
int Printer::TextWidth(std::string_view text) const {
    double width = 0;
    for (const char character : text) width += state_->face->widths[static_cast<unsigned char>(character)];
    return qRound(width);
}

// For a file this opens the draft and starts painting. For a printer it only asks whether there is
// a valid one, as nothing is sent before the end.
bool Printer::StartDoc(std::string_view name) {
    state_->printer.setDocName(ToQt(name));
    return state_->IsFile() ? state_->StartFile() : state_->printer.isValid();
}

bool Printer::StartPage() {
    State& state = *state_;
    // Starting the painter opens the first page, so three pages need two breaks. For a printer the
    // break is held, and its failure shows when the document ends.
    if (state.pages++ > 0) state.Draw([&state](QPainter&) { state.failed |= !state.printer.newPage(); });
    return !state.failed;
}

bool Printer::EndDoc() {
    return state_->IsFile() ? state_->EndFile() : state_->SendHeldJob();
}

void Printer::DrawText(kit::Point at, std::string_view text) {
    // The stroke takes the present face and its own copy of the text, as it may run after the font
    // has changed and the caller's text is gone. Qt places the text with its baseline at the
    // point.
    state_->Draw([at, face = state_->face, letters = ToQt(text)](QPainter& painter) {
        painter.setFont(face->native);
        painter.drawText(ToQt(at), letters);
    });
}

void Printer::DrawLine(kit::Point from, kit::Point to, int width) {
    DrawPolyline(std::array{from, to}, width);
}

void Printer::DrawPolyline(std::span<const kit::Point> points, int width) {
    QPolygon line;
    for (const kit::Point point : points) line << ToQt(point);
    // The stroke owns a copy of the points, which may be gone when it runs, as the array of a
    // single line is. Flat caps end a line exactly at its points, where square ones would add half
    // the width.
    state_->Draw([line, width](QPainter& painter) {
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawPolyline(line);
    });
}

void Printer::FillRect(const kit::Rect& rect, kit::Rgb colour) {
    if (rect.IsEmpty()) return;
    state_->Draw([rect, colour](QPainter& painter) { painter.fillRect(ToQt(rect), ToQt(colour)); });
}

}  // namespace hv::print
