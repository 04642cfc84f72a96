#include "app/mainwindow.h"
#include "app/helpwindow.h"
#include "kit/messages.h"
#include "pages/commands/editcommand.h"
#include "pages/commands/wholetestcommand.h"

#include "document/sociometrictest.h"
#include "export/classreport.h"
#include "export/commandlineexport.h"
#include "kit/pagewidget.h"
#include "kit/savedialog.h"
#include "language/interfacelanguage.h"
#include "model/filewriter.h"
#include "model/socioerror.h"
#include "picture/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>

namespace
{
const QString kTitle = QStringLiteral("Kaleidocircle");
const QString kSuffix = QStringLiteral("KalCir");

constexpr int kHintTime = 15000;
constexpr int kButtonSize = 55;
constexpr int kIconSize = 44;
constexpr int kWheelNotch = 120;
constexpr int kRecoveryTime = 60000;

// Hint and caption ids, in action order and in tab order.
constexpr int kHintIds[] = {10000, 10010, 10020, 10030, 10040, 10050, 10060, 10070, 34000, 27850, 34870, 28280};
constexpr int kTabIds[] = {10500, 10510, 10520, 17001, 21001, 23001, 25000};
const char* const kTabShowModules[] = {"TFormMain::QuesTsShow()",    "TFormMain::SubjTsShow()",
                                       "TFormMain::DesiTsShow()",    "TFormMain::DrawBarTsShow()",
                                       "TFormMain::DrawTarTsShow()", "TFormMain::DrawSocTsShow()",
                                       "TFormMain::DrawMetTsShow()"};

// User input after which the test may have changed, so Save is re-evaluated.
bool IsUserInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}
} // namespace

// The toolbar pictures are compiled into the core library, which is static:
// its resources register only when something refers to them.
static void InitIcons()
{
    Q_INIT_RESOURCE(icons);
}

MainWindow::MainWindow(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : QMainWindow(parent), test_(test), language_(language), arguments_(QCoreApplication::arguments().mid(1))
{
    InitIcons();
    setObjectName(QStringLiteral("FormMain"));
    setFont(QFont(Fonts::Family(), 8));

    newAction = MakeAction("new", QKeySequence::New, [this] { NewActionExecute(); });
    loadAction = MakeAction("open", QKeySequence::Open, [this] { LoadActionExecute(); });
    saveAction = MakeAction("save", QKeySequence::Save, [this] { SaveActionExecute(); });
    saveAsAction = MakeAction("saveas", QKeySequence::SaveAs, [this] { SaveAsActionExecute(); });
    languageAction = MakeAction("language", QKeySequence(), [this] { LanguageActionExecute(); });
    informationAction = MakeAction("info", QKeySequence(), [this] { InformationActionExecute(); });
    helpAction = MakeAction("help", QKeySequence::HelpContents, [this] { HelpActionExecute(); });
    exitAction = MakeAction("exit", QKeySequence::Quit, [this] { ExitActionExecute(); });
    MakeHistory();
    groupsAction = MakeAction("groups", QKeySequence(), [this] { GroupsActionExecute(); });
    formImportAction = MakeAction("formimport", QKeySequence(), [this] { FormImportActionExecute(); });
    compareAction = MakeAction("compare", QKeySequence(), [this] { CompareActionExecute(); });
    reportAction = MakeAction("report", QKeySequence(), [this] { ReportActionExecute(); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The toolbar: four file commands, Undo and Redo, then Language,
    // Information and Help, then Exit, the groups 6 pixels apart.
    toolbarPanel = new QWidget(central);
    toolbarPanel->setObjectName(QStringLiteral("Panel1"));
    toolbarPanel->setFixedHeight(59);
    auto* bar = new QHBoxLayout(toolbarPanel);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(0);
    for (QAction* action : {newAction, loadAction, saveAction, saveAsAction})
        bar->addWidget(MakeButton(action));
    bar->addSpacing(6);
    bar->addWidget(MakeButton(undoAction));
    bar->addWidget(MakeButton(redoAction));
    bar->addSpacing(6);
    bar->addWidget(MakeButton(groupsAction));
    bar->addWidget(MakeButton(formImportAction));
    bar->addWidget(MakeButton(compareAction));
    bar->addWidget(MakeButton(reportAction));
    bar->addSpacing(6);
    bar->addWidget(MakeButton(languageAction));
    bar->addSpacing(6);
    bar->addWidget(MakeButton(informationAction));
    bar->addWidget(MakeButton(helpAction));
    bar->addSpacing(6);
    bar->addWidget(MakeButton(exitAction));
    // In a window too narrow for every command, the last ones go into this
    // button's menu rather than off the edge of the window.
    moreButton = new QToolButton(toolbarPanel);
    moreButton->setObjectName(QStringLiteral("MoreSb"));
    moreButton->setFixedSize(kButtonSize / 2, kButtonSize);
    moreButton->setArrowType(Qt::DownArrow);
    moreButton->setAutoRaise(true);
    moreButton->setPopupMode(QToolButton::InstantPopup);
    // The arrow says it all; no second, smaller one in the corner.
    moreButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    moreButton->setFocusPolicy(Qt::TabFocus);
    moreButton->setMenu(new QMenu(moreButton));
    moreButton->hide();
    bar->addWidget(moreButton);
    bar->addStretch(1);
    // The commands do not set the window's least width: FitToolbar, run on
    // every resize by the window's event filter, keeps those that fit.
    toolbarPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layout->addWidget(toolbarPanel);

    pagesPanel = new QWidget(central);
    pagesPanel->setObjectName(QStringLiteral("Panel2"));
    auto* body = new QVBoxLayout(pagesPanel);
    body->setContentsMargins(0, 0, 0, 0);
    pageTabs = new QTabWidget(pagesPanel);
    pageTabs->setObjectName(QStringLiteral("PageControl"));
    // Tabs that do not fit a narrow window scroll rather than widen it.
    pageTabs->setUsesScrollButtons(true);
    for (QWidget** tab :
         {&questionsTab, &subjectsTab, &answersTab, &barGraphTab, &targetDiagramTab, &sociogramTab, &metricTableTab})
    {
        *tab = new QWidget;
        auto* holder = new QVBoxLayout(*tab);
        holder->setContentsMargins(0, 0, 0, 0);
        pageTabs->addTab(*tab, QString());
    }
    pageTabs->setCurrentIndex(0);
    connect(pageTabs, &QTabWidget::currentChanged, this, &MainWindow::TabShow);
    body->addWidget(pageTabs);
    layout->addWidget(pagesPanel, 1);

    // Never shown: it only measures the height of a one-line edit field in
    // the window's font, which the grids of the pages take as row height.
    cellHeightEdit = new QLineEdit(central);
    cellHeightEdit->setObjectName(QStringLiteral("CellHeightEd"));
    cellHeightEdit->hide();

    setCentralWidget(central);
    ViewDescription();
    ViewCaption();
    SaveActionUpdate();

    // Wide enough for every command of the toolbar.
    resize(812, 662);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Save follows the test's change state: it is re-evaluated after user
    // input anywhere in the application, once the input has been handled.
    qApp->installEventFilter(this);
    StartRecovery();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The history empties itself as it goes, after this window's part is
    // gone: its signals must not reach the window any more.
    if (undoStack_)
        QObject::disconnect(undoStack_, nullptr, this, nullptr);
    recovery_.Remove();
}

QAction* MainWindow::MakeAction(const char* icon, const QKeySequence& shortcut, std::function<void()> handler)
{
    auto* action = new QAction(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))), QString(), this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)]
            {
                handler();
                SaveActionUpdate();
            });
    addAction(action);
    return action;
}

QToolButton* MainWindow::MakeButton(QAction* action)
{
    auto* button = new QToolButton(toolbarPanel);
    barButtons_.append(button);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Reached with Tab, while a click leaves the focus where it was, so that
    // a cell being typed in stays open under Save or Undo.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void MainWindow::SetPages(const MainPages& pages)
{
    pages_ = pages;
    for (PageWidget** page : {&pages_.questionsPage, &pages_.subjectsPage, &pages_.answersPage, &pages_.barGraphPage,
                              &pages_.targetDiagramPage, &pages_.sociogramPage, &pages_.metricTablePage})
    {
        if (!*page)
            *page = new PageWidget;
        // Owned by the window from now on and kept hidden until embedded.
        (*page)->setParent(this);
        (*page)->SetHost(this);
        (*page)->hide();
    }
    if (shown_)
    {
        const QList<PageWidget*> list = PageList();
        for (int i = 0; i < list.size(); ++i)
            pageTabs->widget(i)->layout()->addWidget(list[i]);
        TabShow(pageTabs->currentIndex());
    }
}

QList<PageWidget*> MainWindow::PageList() const
{
    return {pages_.questionsPage,     pages_.subjectsPage,  pages_.answersPage,    pages_.barGraphPage,
            pages_.targetDiagramPage, pages_.sociogramPage, pages_.metricTablePage};
}

void MainWindow::ViewCaption()
{
    caption_ = kTitle;
    const QString& fileName = test_.file.FileName();
    if (!fileName.isEmpty())
        caption_ += QStringLiteral(" - ") + fileName;
    if (readOnly_)
        caption_ += language_.GetText(36630);
    setWindowTitle(caption_);
}

void MainWindow::ViewDescription()
{
    const QList<QAction*> actions = {newAction,      loadAction,        saveAction,    saveAsAction,
                                     languageAction, informationAction, helpAction,    exitAction,
                                     groupsAction,   formImportAction,  compareAction, reportAction};
    for (int i = 0; i < actions.size(); ++i)
    {
        const QString hint = language_.GetText(kHintIds[i]);
        actions[i]->setText(hint);
        actions[i]->setToolTip(hint);
    }
    for (int i = 0; i < pageTabs->count(); ++i)
        pageTabs->setTabText(i, language_.GetText(kTabIds[i]));
    PageWidget::SetHint(moreButton, language_.GetText(35500));
    pageTabs->tabBar()->setAccessibleName(language_.GetText(35510));
    // The steps say what they undo in the language now chosen.
    if (undoStack_)
        for (int i = 0; i < undoStack_->count(); ++i)
            if (auto* step = dynamic_cast<EditCommand*>(const_cast<QUndoCommand*>(undoStack_->command(i))))
                step->Retranslate();
    ViewHistoryTexts();
    if (helpWindow_)
        helpWindow_->ViewDescription();
}

int MainWindow::CellHeight() const
{
    return cellHeightEdit->sizeHint().height();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_)
    {
        shown_ = true;
        // Moved to a screen of another density, the pictures are drawn
        // again at the new one rather than scaled by the toolkit.
        if (QWindow* window = windowHandle())
            connect(window, &QWindow::screenChanged, this,
                    [this] { Messages::Handle(language_, "TFormMain::DrawPages()", [this] { DrawPages(); }); });
        FormShow();
    }
}

void MainWindow::FormShow()
{
    Messages::HandleAsFailure(language_, "TFormMain::FormShow()",
                              [&]
                              {
                                  if (!pages_.questionsPage)
                                      SetPages({});
                                  const QList<PageWidget*> list = PageList();
                                  for (int i = 0; i < list.size(); ++i)
                                      pageTabs->widget(i)->layout()->addWidget(list[i]);
                                  ViewDescription();
                                  ViewCaption();
                                  TabShow(pageTabs->currentIndex());
                                  // Opened once the window is on the screen, so that an error about
                                  // the file appears over the window rather than before it.
                                  QMetaObject::invokeMethod(
                                      this,
                                      [this]
                                      {
                                          CommLineFileOpen();
                                          OfferRecovery();
                                          SaveActionUpdate();
                                      },
                                      Qt::QueuedConnection);
                              });
}

void MainWindow::TabShow(int index)
{
    RecoveryTmTimer();
    if (!shown_ || index < 0 || index >= pageTabs->count())
        return;
    PageWidget* page = PageList().at(index);
    if (!page)
        return;
    Messages::HandleAsFailure(language_, kTabShowModules[index],
                              [&]
                              {
                                  page->show();
                                  page->Draw();
                              });
}

void MainWindow::DrawPages()
{
    for (PageWidget* page : PageList())
        if (page)
            page->Draw();
}

void MainWindow::CommLineFileOpen()
{
    // A file named on the command line that cannot be read says why, as
    // Open does: the user typed its name and expects it to open.
    Messages::Handle(language_, "TFormMain::CommLineFileOpen()",
                     [&]
                     {
                         if (arguments_.isEmpty())
                             return;
                         const QString path = arguments_.first();
                         if (!QFileInfo(path).isFile())
                             return;
                         OpenFile(path);
                     });
}

void MainWindow::OpenFile(const QString& path)
{
    // The lock is tried before reading, so that a test open elsewhere is
    // neither read nor locked unless the user agrees; the lock of the file
    // open so far is kept until the new one is read in full.
    FileLock lock;
    bool readOnly = false;
    const bool own = lock_.Holds(path);
    if (!own && lock.Lock(path) == FileLock::State::HeldElsewhere)
    {
        if (Messages::ShowChoice(language_, language_.GetMessage(36600, HolderArguments(lock)), {36610, 36620}) != 0)
            return;
        readOnly = true;
    }
    // Taken before reading: a write that slips in between is then noticed
    // at the next Save rather than missed.
    const FileStamp stamp = FileStamp::Of(path);
    test_.file.Read(path);
    ClearHistory();
    recovery_.Remove();
    TakeFileState(std::move(lock), own, readOnly, stamp);
    NoticeNoLock();
}

MessageArguments MainWindow::HolderArguments(const FileLock& lock) const
{
    const QString unknown = language_.GetText(36690);
    return {lock.Path(), int(lock.HolderPid()), lock.HolderApp().isEmpty() ? unknown : lock.HolderApp(),
            lock.HolderHost().isEmpty() ? unknown : lock.HolderHost()};
}

void MainWindow::NoticeNoLock()
{
    if (lock_.GetState() == FileLock::State::Unavailable)
        Messages::ShowChoice(language_, language_.GetMessage(36640, {lock_.Path(), lock_.Reason()}), {36650});
}

QString MainWindow::RunFileDialog(QFileDialog*& dialog, bool save)
{
    if (!dialog)
    {
        dialog = new QFileDialog(this);
        dialog->setDefaultSuffix(kSuffix);
        if (save)
        {
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
        }
        else
        {
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            dialog->setFileMode(QFileDialog::ExistingFile);
        }
    }
    // Set on every run: the language may have changed since the last one.
    dialog->setNameFilter(language_.GetText(35300));
    dialog->setWindowModality(Qt::ApplicationModal);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

QString MainWindow::AskOpenPath()
{
    return openDialog_ ? openDialog_() : RunFileDialog(openFileDialog, false);
}

QString MainWindow::AskSavePath()
{
    return saveDialog_ ? saveDialog_() : RunFileDialog(saveFileDialog, true);
}

void MainWindow::NewActionExecute()
{
    Messages::Handle(language_, "TFormMain::NewAcExecute()",
                     [&]
                     {
                         if (!AskSaveChanges())
                             return;
                         test_.New();
                         ClearHistory();
                         recovery_.Remove();
                         lock_.Unlock();
                         readOnly_ = false;
                         stamp_ = {};
                         ViewCaption();
                         DrawPages();
                     });
}

void MainWindow::LoadActionExecute()
{
    Messages::Handle(language_, "TFormMain::LoadAcExecute()",
                     [&]
                     {
                         if (!AskSaveChanges())
                             return;
                         const QString path = AskOpenPath();
                         if (path.isEmpty())
                             return;
                         OpenFile(path);
                     });
}

bool MainWindow::SaveActionExecute()
{
    // A file open read-only belongs to another instance: the work can only
    // go to a new file (closing with Yes comes here too).
    if (test_.file.FileName().isEmpty() || readOnly_)
        return SaveAsActionExecute();
    bool written = false;
    Messages::Handle(language_, "TFormMain::SaveAcExecute()",
                     [&]
                     {
                         const QString path = test_.file.FileName();
                         // A file that is gone has nothing left to lose; one that another
                         // program wrote since is replaced only when the user says so.
                         const FileStamp now = FileStamp::Of(path);
                         if (now.Exists() && now != stamp_ &&
                             Messages::ShowChoice(language_, language_.GetMessage(36670, {path}), {36680, 36620}) != 0)
                             return;
                         test_.file.Write(path);
                         MarkSavedInHistory();
                         stamp_ = FileStamp::Of(path);
                         written = true;
                         recovery_.Remove();
                     });
    return written;
}

bool MainWindow::SaveAsActionExecute()
{
    bool written = false;
    Messages::Handle(language_, "TFormMain::SaveAsAcExecute()",
                     [&]
                     {
                         const QString path = AskSavePath();
                         if (path.isEmpty())
                             return;
                         // A file that another instance holds open is refused rather than
                         // offered for overwriting: its holder would save over it again.
                         FileLock lock;
                         const bool own = lock_.Holds(path);
                         if (!own && lock.Lock(path) == FileLock::State::HeldElsewhere)
                             throw SocioError(36660, HolderArguments(lock));
                         test_.file.Write(path);
                         MarkSavedInHistory();
                         if (!own)
                             lock_ = std::move(lock);
                         readOnly_ = false;
                         stamp_ = FileStamp::Of(path);
                         written = true;
                         recovery_.Remove();
                         ViewCaption();
                         NoticeNoLock();
                     });
    return written;
}

void MainWindow::SaveActionUpdate()
{
    Messages::HandleAsFailure(language_, "TFormMain::SaveAcUpdate()",
                              [&] { saveAction->setEnabled(!readOnly_ && test_.IsChangedByUser()); });
}

void MainWindow::ScheduleSaveActionUpdate()
{
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this]
        {
            updatePending_ = false;
            SaveActionUpdate();
        },
        Qt::QueuedConnection);
}

void MainWindow::LanguageActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::LangAcExecute()",
                              [&]
                              {
                                  if (languageDialog_)
                                      languageDialog_();
                              });
}

void MainWindow::GroupsActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::GroupsAcExecute()",
                              [&]
                              {
                                  // What the dialog stores with the test is one step.
                                  if (groupsDialog_)
                                      WholeTestCommand::Run(
                                          test_, 26470, [&] { groupsDialog_(); }, Pusher());
                              });
}

void MainWindow::CompareActionExecute()
{
    Messages::Handle(language_, "TFormMain::CompareAcExecute()",
                     [&]
                     {
                         const QString path = AskOpenPath();
                         if (path.isEmpty())
                             return;
                         // Read apart from the test, which the comparison leaves alone.
                         auto other = std::make_unique<SociometricTest>();
                         CommandLineExport::ReadOther(path, *other);
                         if (compareDialog_)
                             compareDialog_(std::move(other), path);
                     });
}

void MainWindow::FormImportActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::FormImportAcExecute()",
                              [&]
                              {
                                  // The whole import is one step, and the answers page shows it.
                                  CommitPageEdits();
                                  QString summary;
                                  if (formImportDialog_)
                                      WholeTestCommand::Run(
                                          test_, 27820, [&] { summary = formImportDialog_(); }, Pusher());
                                  DrawPages();
                                  // What was taken in, left out and not found, once the answers show.
                                  if (!summary.isEmpty())
                                      Messages::ShowChoice(language_, summary, {36650});
                              });
}

void MainWindow::ReportActionExecute()
{
    Messages::Handle(language_, "TFormMain::ReportAcExecute()",
                     [&]
                     {
                         CommitPageEdits();
                         QString path;
                         if (reportDialog_)
                             path = reportDialog_();
                         else
                         {
                             // Beside the test, named after it.
                             const QFileInfo test(test_.file.FileName());
                             const QString suggested =
                                 test_.file.FileName().isEmpty()
                                     ? QString()
                                     : test.dir().filePath(test.completeBaseName() + QStringLiteral(".pdf"));
                             path = SaveDialog::Ask(this, "ReportDlg", language_.GetText(28200),
                                                    {{language_.GetText(28150), QStringLiteral("pdf")}}, suggested);
                         }
                         if (path.isEmpty())
                             return;
                         FileWriter::Write(path, ClassReport::Pdf(test_, test_.file.FileName(), QDate::currentDate()));
                     });
}

std::function<void(QUndoCommand*)> MainWindow::Pusher()
{
    return [this](QUndoCommand* command) { undoStack_->push(command); };
}

void MainWindow::InformationActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::InfoAcExecute()",
                              [&]
                              {
                                  if (infoDialog_)
                                      infoDialog_();
                              });
}

void MainWindow::HelpActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::HelpAcExecute()",
                              [&]
                              {
                                  if (!helpWindow_)
                                      helpWindow_ = new HelpWindow(language_, this);
                                  helpWindow_->show();
                                  helpWindow_->raise();
                                  helpWindow_->activateWindow();
                              });
}

void MainWindow::ExitActionExecute()
{
    Messages::HandleAsFailure(language_, "TFormMain::ExitAcExecute()", [&] { close(); });
}

bool MainWindow::FormClose()
{
    bool canClose = true;
    Messages::HandleAsFailure(language_, "TFormMain::FormClose()", [&] { canClose = AskSaveChanges(); });
    return canClose;
}

bool MainWindow::AskSaveChanges()
{
    CommitPageEdits();
    if (!test_.IsChangedByUser())
        return true;
    switch (Messages::ShowQuestion(language_, 40030))
    {
    case QMessageBox::Yes:
        // Only a test safely written may go: a cancelled save dialog or a
        // failed write keeps the work.
        return SaveActionExecute();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::MakeHistory()
{
    undoStack_ = new QUndoStack(this);
    undoAction = MakeAction("undo", QKeySequence::Undo, [this] { UndoActionExecute(); });
    redoAction = MakeAction("redo", QKeySequence(), [this] { RedoActionExecute(); });
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undoStack_, &QUndoStack::indexChanged, this, [this] { ViewHistoryTexts(); });
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this] { ViewHistoryTexts(); });
}

void MainWindow::ViewHistoryTexts()
{
    if (!undoStack_)
        return;
    // "Undo: answer 2 of question 1 for Rossi Giulia": the command says what
    // it would take back.
    const auto show = [&](QAction* action, bool can, const QString& step, int plainId, int stepId)
    {
        const QString text = can ? language_.GetMessage(stepId, {step}) : language_.GetText(plainId);
        action->setText(text);
        action->setToolTip(text);
        action->setEnabled(can);
    };
    show(undoAction, undoStack_->canUndo(), undoStack_->undoText(), 26000, 26020);
    show(redoAction, undoStack_->canRedo(), undoStack_->redoText(), 26010, 26030);
}

void MainWindow::UndoActionExecute()
{
    StepHistory(true);
}

void MainWindow::RedoActionExecute()
{
    StepHistory(false);
}

void MainWindow::StepHistory(bool back)
{
    Messages::Handle(language_, back ? "TFormMain::UndoAcExecute()" : "TFormMain::RedoAcExecute()",
                     [&]
                     {
                         // A cell still being typed in is a step of its own, taken back first.
                         CommitPageEdits();
                         if (back)
                             undoStack_->undo();
                         else
                             undoStack_->redo();
                         // Back at what the file holds: nothing is left to lose.
                         if (undoStack_->isClean())
                             test_.MarkUnchanged();
                         DrawPages();
                     });
}

void MainWindow::EditReverted()
{
    // Every change but the open editor's is a step; with none since the save
    // and the editor's typing taken back, the test is the saved one.
    if (undoStack_->isClean())
        test_.MarkUnchanged();
    ScheduleSaveActionUpdate();
}

void MainWindow::ClearHistory()
{
    undoStack_->clear();
}

void MainWindow::MarkSavedInHistory()
{
    // The text of an open cell editor was written with the rest: its step
    // belongs before the mark.
    CommitPageEdits();
    undoStack_->setClean();
}

void MainWindow::CommitPageEdits()
{
    for (PageWidget* page : PageList())
        if (page)
            page->CommitEdits();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (FormClose())
    {
        closed_ = true;
        // Another instance may open the file as soon as this window is gone.
        lock_.Unlock();
        recovery_.Remove();
        event->accept();
    }
    else
        event->ignore();
}

void MainWindow::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    Messages::HandleAsFailure(language_,
                              delta < 0 ? "TFormMain::FormMouseWheelDown()" : "TFormMain::FormMouseWheelUp()",
                              [&]
                              {
                                  QScrollArea* box = nullptr;
                                  for (PageWidget* page : {pages_.barGraphPage, pages_.targetDiagramPage,
                                                           pages_.sociogramPage, pages_.metricTablePage})
                                      if (page && page->isVisible() && page->ScrollBox())
                                      {
                                          box = page->ScrollBox();
                                          break;
                                      }
                                  if (!box)
                                  {
                                      wheelRest_ = 0;
                                      return;
                                  }
                                  // One line per notch; fine-grained wheels add up to whole notches.
                                  wheelRest_ += delta;
                                  const int notches = wheelRest_ / kWheelNotch;
                                  wheelRest_ -= notches * kWheelNotch;
                                  QScrollBar* scrollBar = box->verticalScrollBar();
                                  for (int i = 0; i < qAbs(notches); ++i)
                                      scrollBar->triggerAction(notches < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                           : QAbstractSlider::SliderSingleStepSub);
                              });
    // Left unhandled, as the wheel was not used by any control.
    event->ignore();
}

void MainWindow::FitToolbar()
{
    QLayout* bar = toolbarPanel->layout();
    for (QToolButton* button : std::as_const(barButtons_))
        button->show();
    moreButton->hide();
    bar->invalidate();
    qsizetype shown = barButtons_.size();
    if (bar->minimumSize().width() > toolbarPanel->width())
    {
        moreButton->show();
        while (shown > 0 && bar->minimumSize().width() > toolbarPanel->width())
        {
            barButtons_[--shown]->hide();
            bar->invalidate();
        }
    }
    QMenu* menu = moreButton->menu();
    menu->clear();
    for (qsizetype i = shown; i < barButtons_.size(); ++i)
        menu->addAction(barButtons_[i]->defaultAction());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == toolbarPanel && event->type() == QEvent::Resize)
        FitToolbar();
    if (IsUserInput(event->type()))
        ScheduleSaveActionUpdate();
    else if (event->type() == QEvent::ToolTip && watched->isWidgetType())
    {
        // Hints stay up for 15 seconds everywhere unless a control chose
        // its own time.
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->toolTipDuration() < 0)
            widget->setToolTipDuration(kHintTime);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::StartRecovery()
{
    recoveryTimer = new QTimer(this);
    recoveryTimer->setObjectName(QStringLiteral("RecoveryTm"));
    recoveryTimer->setInterval(kRecoveryTime);
    connect(recoveryTimer, &QTimer::timeout, this, &MainWindow::RecoveryTmTimer);
    recoveryTimer->start();
    // The session manager asks first, and may still cancel the logout: the
    // copy is written, without a box, and stays this run's. A quit that no
    // close went through (the session's end, a quit from elsewhere) keeps
    // the work.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this]
            {
                try
                {
                    if (!ended_ && test_.IsChangedByUser())
                        recovery_.Write(test_);
                }
                catch (...)
                {
                }
            });
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [this]
            {
                if (!closed_)
                    KeepWorkForNextRun();
            });
}

void MainWindow::KeepWorkForNextRun()
{
    if (ended_)
        return;
    ended_ = true;
    try
    {
        CommitPageEdits();
        if (test_.IsChangedByUser())
            recovery_.Write(test_);
        else
            recovery_.Remove();
    }
    catch (const SocioError& e)
    {
        // No box can be shown while the run ends: the terminal, if any, is told.
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
    }
    catch (...)
    {
    }
    recovery_.Leave();
    lock_.Unlock();
}

void MainWindow::RecoveryTmTimer()
{
    if (ended_)
        return;
    const auto work = [&]
    {
        if (test_.IsChangedByUser())
            recovery_.Write(test_);
        else
            recovery_.Remove();
        recoveryFailed_ = false;
    };
    if (!recoveryFailed_)
    {
        recoveryFailed_ = true;
        Messages::Handle(language_, "TFormMain::RecoveryTmTimer()", work);
        return;
    }
    // Already reported: a disk that stays full must not raise a box a minute.
    try
    {
        work();
    }
    catch (...)
    {
    }
}

void MainWindow::OfferRecovery()
{
    Messages::Handle(
        language_, "TFormMain::OfferRecovery()",
        [&]
        {
            // One test at a time: once a copy is restored, the others wait
            // for the next start.
            bool restored = false;
            for (const RecoveryCopies::Copy& copy : recovery_.Left())
            {
                if (restored)
                {
                    recovery_.Keep(copy);
                    continue;
                }
                if (!copy.damage.isEmpty())
                {
                    // Nothing of it can come back: the choice is only when it goes.
                    if (Messages::ShowChoice(language_, language_.GetMessage(37320, {copy.path, copy.damage}),
                                             {26830, 26840}) == 0)
                        recovery_.Discard(copy);
                    else
                        recovery_.Keep(copy);
                    continue;
                }
                const QString when = copy.written.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
                const QString text = copy.fileName.isEmpty() ? language_.GetMessage(26810, {when})
                                                             : language_.GetMessage(26800, {copy.fileName, when});
                switch (Messages::ShowChoice(language_, text, {26820, 26830, 26840}))
                {
                case 0:
                    RestoreCopy(copy);
                    restored = true;
                    break;
                case 1:
                    recovery_.Discard(copy);
                    break;
                default:
                    recovery_.Keep(copy);
                    break;
                }
            }
        });
}

void MainWindow::RestoreCopy(const RecoveryCopies::Copy& copy)
{
    // The test's own file is locked as when it is opened; one that another
    // instance holds open now is restored read-only, so Save cannot write
    // over that instance's work.
    const QString& path = copy.fileName;
    FileLock lock;
    const bool own = !path.isEmpty() && lock_.Holds(path);
    const bool readOnly = !path.isEmpty() && !own && lock.Lock(path) == FileLock::State::HeldElsewhere;
    const FileStamp stamp = path.isEmpty() ? FileStamp() : FileStamp::Of(path);
    recovery_.Restore(copy, test_);
    // The restored work was never saved: no step leads back to a saved state.
    ClearHistory();
    undoStack_->resetClean();
    TakeFileState(std::move(lock), own, readOnly, stamp);
    SaveActionUpdate();
}

void MainWindow::TakeFileState(FileLock&& lock, bool own, bool readOnly, const FileStamp& stamp)
{
    if (!own)
        lock_ = std::move(lock);
    readOnly_ = readOnly;
    stamp_ = stamp;
    ViewCaption();
    DrawPages();
}
