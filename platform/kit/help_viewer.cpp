/*
 * Shows help topics in a window of its own, with a row of buttons above a search pane and a page.
 * Links, search hits, the Contents button and context numbers all lead to TopicBrowser::Show,
 * which takes a topic name as the address of a page. The browser then fetches the text through
 * loadResource, and its own history of such names serves the Back button. HelpViewer passes its
 * calls on to the widget, which holds the parsed file.
 */
#include "platform/kit/help_viewer.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/kit/help_file.h"
#include "platform/kit/qt/convert.h"

namespace hv::kit {
namespace {

constexpr QSize kWindowSize{720, 560};
constexpr int kSearchWidth = 200;
constexpr int kTextPixels = 14;
constexpr int kPageMargin = 14;
constexpr int kHeadingGap = 16;
constexpr int kParagraphGap = 8;
constexpr int kListItemGap = 4;

/// Shows the topics of a file by their names, and nothing else.
class TopicBrowser : public QTextBrowser {
public:
    explicit TopicBrowser(const HelpFile& file) : file_(file) {
        QFont pageFont = font();
        pageFont.setPixelSize(kTextPixels);
        setFont(pageFont);
        // The handler below follows links instead, so that they too are loaded as Markdown.
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { Show(link.toString()); });
        connect(this, &QTextBrowser::sourceChanged, this, [this] { SpaceOut(); });
    }

    // The type is given because a bare name such as "contents" has no ending that shows it to be
    // Markdown.
    void Show(const QString& name) { setSource(QUrl(name), QTextDocument::MarkdownResource); }

    // Whatever the browser asks for is looked up as a topic name, whatever its type.
    QVariant loadResource(int /*type*/, const QUrl& name) override {
        const HelpTopic* topic = file_.Find(name.toString().toStdString());
        if (topic) return QString::fromStdString(topic->markdown);
        return QString("This help page is missing. Installing the program again will bring it back.");
    }

private:
    void SpaceOut() {
        document()->setDocumentMargin(kPageMargin);
        // Starts at the second block, as the margin of the document already stands above the
        // first.
        for (QTextBlock block = document()->begin().next(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            const int gap = block.textList() ? kListItemGap : kParagraphGap;
            format.setTopMargin(format.headingLevel() > 0 ? kHeadingGap : gap);
            QTextCursor(block).setBlockFormat(format);
        }
    }

    const HelpFile& file_;
};

}  // namespace

class HelpViewer::Widget : public QDialog {
public:
    explicit Widget(const std::filesystem::path& path) : QDialog(nullptr, Qt::Window), file_(path) {
        auto* buttons = new QHBoxLayout;
        AddButton(*buttons, "&Contents", [this] { ShowTopic(nullptr); });
        AddButton(*buttons, "&Search", [this] { ShowSearch(); });
        QPushButton* back = AddButton(*buttons, "&Back", [this] { page_->backward(); });
        // The signal below reports only later changes, so the button starts out disabled, like the
        // empty history.
        back->setEnabled(false);
        connect(page_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        buttons->addStretch();

        auto* panes = new QHBoxLayout;
        panes->addWidget(MakeSearchPane());
        panes->addWidget(page_);
        // Installing the layout in the dialog makes the dialog the parent of the widgets in it,
        // which were created without one.
        auto* rows = new QVBoxLayout(this);
        rows->addLayout(buttons);
        rows->addLayout(panes);
        resize(kWindowSize);
    }

    const HelpFile& File() const { return file_; }

    /// Null stands for the contents.
    void ShowTopic(const HelpTopic* topic) {
        page_->Show(QString::fromStdString(topic ? topic->name : std::string(HelpFile::kContents)));
        search_->hide();
        page_->setFocus();
        ComeToFront();
    }

    void ShowSearch() {
        // On the first opening there is no page yet. ShowTopic hides the search pane and takes the
        // focus, so it has to come before the lines that show the one and move the other.
        if (page_->source().isEmpty()) ShowTopic(nullptr);
        // Fills the list even before anything has been typed; it then holds all the topics.
        Search();
        search_->show();
        words_->selectAll();
        words_->setFocus();
        ComeToFront();
    }

private:
    template <typename Action>
    QPushButton* AddButton(QBoxLayout& row, const char* text, Action action) {
        auto* button = new QPushButton(text);
        // In a dialog, Enter would otherwise press one of the buttons, even when typed in the
        // search line.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        row.addWidget(button);
        return button;
    }

    QWidget* MakeSearchPane() {
        words_->setPlaceholderText("Type a word to look for");
        found_->setWordWrap(true);
        connect(words_, &QLineEdit::textChanged, this, [this] { Search(); });
        connect(words_, &QLineEdit::returnPressed, this, [this] { found_->setCurrentRow(0); });
        connect(found_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
            // There is no item when the list is cleared for a new search; the page then stays as
            // it is.
            if (item) page_->Show(item->data(Qt::UserRole).toString());
        });
        auto* column = new QVBoxLayout(search_);
        column->setContentsMargins({});
        column->addWidget(words_);
        column->addWidget(found_);
        search_->setFixedWidth(kSearchWidth);
        return search_;
    }

    void Search() {
        found_->clear();
        for (const HelpTopic* topic : file_.Search(words_->text().trimmed().toStdString())) {
            auto* item = new QListWidgetItem(QString::fromStdString(topic->title), found_);
            item->setData(Qt::UserRole, QString::fromStdString(topic->name));
        }
    }

    void ComeToFront() {
        // Takes away only the minimised state, so a maximised window comes back maximised.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }

    // Declared before page_, whose initialiser takes a reference to it.
    HelpFile file_;
    TopicBrowser* page_ = new TopicBrowser(file_);
    QWidget* search_ = new QWidget;
    QLineEdit* words_ = new QLineEdit;
    QListWidget* found_ = new QListWidget;
};

HelpViewer::HelpViewer(const std::filesystem::path& file, std::string_view title, const Bitmap& icon)
    : widget_(std::make_unique<Widget>(file)) {
    widget_->setWindowTitle(qt::ToQt(title));
    widget_->setWindowIcon(QPixmap::fromImage(qt::ToQt(icon)));
}

// Defined here, where Widget is complete, as unique_ptr needs that to delete it.
HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowContext(int context) {
    widget_->ShowTopic(widget_->File().FindContext(context));
}

void HelpViewer::ShowSearch() {
    widget_->ShowSearch();
}

}  // namespace hv::kit
