#include "app/helpwindow.h"

#include "app/helpguide.h"
#include "language/interfacelanguage.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
constexpr int kPositionRole = Qt::UserRole;
} // namespace

HelpWindow::HelpWindow(InterfaceLanguage& language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("FormHelp"));
    resize(900, 640);

    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    findLabel = new QLabel(this);
    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("FindEd"));
    findEdit->setClearButtonEnabled(true);
    findLabel->setBuddy(findEdit);
    findButton = new QPushButton(this);
    findButton->setObjectName(QStringLiteral("FindBb"));
    pdfButton = new QPushButton(this);
    pdfButton->setObjectName(QStringLiteral("PdfBb"));
    bar->addWidget(findLabel);
    bar->addWidget(findEdit, 1);
    bar->addWidget(findButton);
    bar->addSpacing(16);
    bar->addWidget(pdfButton);
    layout->addLayout(bar);

    auto* splitter = new QSplitter(this);
    contentsTree = new QTreeWidget(splitter);
    contentsTree->setObjectName(QStringLiteral("ContentsTv"));
    contentsTree->setHeaderHidden(true);
    guideBrowser = new QTextBrowser(splitter);
    guideBrowser->setObjectName(QStringLiteral("GuideTb"));
    guideBrowser->setOpenExternalLinks(true);
    // The guide names its pictures as the PDF guides do, relative to the
    // guide; in the program they are resources beside it.
    guideBrowser->setSearchPaths({QStringLiteral(":/help")});
    splitter->addWidget(contentsTree);
    splitter->addWidget(guideBrowser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    layout->addWidget(splitter, 1);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("StatusSt"));
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    setTabOrder(findEdit, findButton);
    setTabOrder(findButton, pdfButton);
    setTabOrder(pdfButton, contentsTree);
    setTabOrder(contentsTree, guideBrowser);

    connect(findEdit, &QLineEdit::returnPressed, this, [this] { FindButtonClick(); });
    connect(findButton, &QPushButton::clicked, this, [this] { FindButtonClick(); });
    connect(pdfButton, &QPushButton::clicked, this, [this] { PdfButtonClick(); });
    connect(contentsTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ContentsTreeClick(item); });
    connect(contentsTree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ContentsTreeClick(item); });
    connect(findEdit, &QLineEdit::textEdited, statusLabel, &QLabel::clear);

    ViewDescription();
}

void HelpWindow::ViewDescription()
{
    setWindowTitle(language_.GetText(35400));
    findLabel->setText(language_.GetText(35410));
    findButton->setText(language_.GetText(35420));
    pdfButton->setText(language_.GetText(35430));
    findEdit->setPlaceholderText(language_.GetText(35440));
    findEdit->setAccessibleName(language_.GetText(35440));
    contentsTree->setAccessibleName(language_.GetText(35470));
    guideBrowser->setAccessibleName(language_.GetText(35400));
    if (shownLanguage_ != language_.GetLanguage())
    {
        shownLanguage_ = language_.GetLanguage();
        guideBrowser->setHtml(HelpGuide::Html(shownLanguage_));
        FillContents();
        statusLabel->clear();
    }
}

void HelpWindow::FillContents()
{
    contentsTree->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const HelpGuide::Heading& heading : HelpGuide::Headings(*guideBrowser->document()))
    {
        // The title names the whole guide; chapters are the top level and
        // their sections hang below them.
        if (heading.level == 1)
            continue;
        QTreeWidgetItem* item = nullptr;
        if (heading.level > 2 && chapter)
            item = new QTreeWidgetItem(chapter);
        else
        {
            item = new QTreeWidgetItem(contentsTree);
            chapter = item;
        }
        item->setText(0, heading.title);
        item->setData(0, kPositionRole, heading.position);
    }
    contentsTree->expandAll();
}

void HelpWindow::ContentsTreeClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QTextCursor cursor(guideBrowser->document());
    cursor.setPosition(item->data(0, kPositionRole).toInt());
    guideBrowser->setTextCursor(cursor);
    // The heading at the top of the view, not merely somewhere in it.
    const QRect rect = guideBrowser->cursorRect(cursor);
    guideBrowser->verticalScrollBar()->setValue(guideBrowser->verticalScrollBar()->value() + rect.top());
}

void HelpWindow::FindButtonClick()
{
    const QString words = findEdit->text().simplified();
    if (words.isEmpty())
        return;
    const QTextCursor found = HelpGuide::Find(*guideBrowser->document(), words, guideBrowser->textCursor());
    if (found.isNull())
    {
        statusLabel->setText(language_.GetMessage(35450, {words}));
        return;
    }
    statusLabel->clear();
    guideBrowser->setTextCursor(found);
    guideBrowser->ensureCursorVisible();
}

void HelpWindow::PdfButtonClick()
{
    const QString path = language_.GetHelpFile();
    if (!QFileInfo(path).isFile() || !urlOpener_(QUrl::fromLocalFile(path)))
        statusLabel->setText(language_.GetMessage(35460, {path}));
    else
        statusLabel->clear();
}
