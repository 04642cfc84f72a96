#include "app/application.h"

#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "kit/focusframe.h"
#include "kit/toolkittexts.h"
#include "language/interfacelanguage.h"
#include "pages/answerspage.h"
#include "pages/bargraphpage.h"
#include "pages/comparisondialog.h"
#include "pages/formimportdialog.h"
#include "pages/groupsdialog.h"
#include "pages/informationdialog.h"
#include "pages/languagedialog.h"
#include "pages/metrictablepage.h"
#include "pages/questionspage.h"
#include "pages/sociogrampage.h"
#include "pages/subjectspage.h"
#include "pages/targetdiagrampage.h"

#include <QApplication>
#include <QIcon>

Application::Application(SociometricTest& test, InterfaceLanguage& language)
{
    // The main window comes first and owns everything else. The pages create
    // their own option and import dialogs once, as their children, so those
    // open centred over the main window and live until the end of the run.
    // The toolkit's own texts (standard buttons, file dialogs) speak the
    // interface language from the first window on.
    ToolkitTexts::Apply(language.GetLanguage());
    // Grids, lists and pictures show where Tab has put the focus.
    FocusFrame::Follow();
    formMain_ = std::make_unique<MainWindow>(test, language);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kaleidocircle.png")));
    MainWindow& main = *formMain_;

    MainPages pages;
    pages.subjectsPage = new SubjectsPage(test, language, main);
    pages.questionsPage = new QuestionsPage(test, language, main);
    pages.answersPage = new AnswersPage(test, language, main);
    pages.barGraphPage = new BarGraphPage(test, language);
    pages.sociogramPage = new SociogramPage(test, language);
    pages.targetDiagramPage = new TargetDiagramPage(test, language);
    pages.metricTablePage = new MetricTablePage(test, language);
    main.SetPages(pages);

    // The language dialog takes the pages from the main window when the user
    // confirms, so it re-texts exactly the pages the tabs hold.
    auto* formLanguage = new LanguageDialog(language, main, {}, &main);
    auto* formInfo = new InformationDialog(language, main, &main);
    main.SetLanguageDialog([formLanguage] { formLanguage->exec(); });
    main.SetInfoDialog([formInfo] { formInfo->exec(); });
    auto* formGroups = new GroupsDialog(test, language, &main, &main);
    formGroups->SetShowGroups([sociogram = pages.sociogramPage] { sociogram->Draw(); });
    main.SetGroupsDialog(
        [formGroups]
        {
            formGroups->FormShow();
            formGroups->exec();
        });
    auto* formCompare = new ComparisonDialog(test, language, &main, &main);
    main.SetCompareDialog(
        [formCompare](std::unique_ptr<SociometricTest> other, const QString& path)
        {
            formCompare->FormShow(std::move(other), path);
            formCompare->exec();
        });
    auto* formImport = new FormImportDialog(test, language, &main, &main);
    main.SetFormImportDialog(
        [formImport]
        {
            formImport->FormShow();
            return formImport->exec() == QDialog::Accepted ? formImport->Summary() : QString();
        });
}

Application::~Application() = default;

void Application::Show()
{
    formMain_->show();
}
