#include "app/application.h"

#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "kit/toolkittexts.h"
#include "kit/focusframe.h"
#include "language/interfacelanguage.h"
#include "pages/comparisondialog.h"
#include "pages/answerspage.h"
#include "pages/formimportdialog.h"
#include "pages/bargraphpage.h"
#include "pages/metrictablepage.h"
#include "pages/sociogrampage.h"
#include "pages/targetdiagrampage.h"
#include "pages/groupsdialog.h"
#include "pages/informationdialog.h"
#include "pages/languagedialog.h"
#include "pages/questionspage.h"
#include "pages/subjectspage.h"

#include <QApplication>
#include <QIcon>

TApplication::TApplication(DTest& test, DLanguage& language)
{
    // The main window comes first and owns everything else. The pages create
    // their own option and import dialogs once, as their children, so those
    // open centred over the main window and live until the end of the run.
    // The toolkit's own texts (standard buttons, file dialogs) speak the
    // interface language from the first window on.
    DToolkitTexts::Apply(language.GetLanguage());
    // Grids, lists and pictures show where Tab has put the focus.
    TFocusFrame::Follow();
    formMain_ = std::make_unique<TFormMain>(test, language);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kaleidocircle.png")));
    TFormMain& main = *formMain_;

    TFormPages pages;
    pages.FormSubj = new TFormSubj(test, language, main);
    pages.FormQues = new TFormQues(test, language, main);
    pages.FormDesi = new TFormDesi(test, language, main);
    pages.FormGraphBar = new TFormGraphBar(test, language);
    pages.FormGraphSoc = new TFormGraphSoc(test, language);
    pages.FormGraphTar = new TFormGraphTar(test, language);
    pages.FormGraphMet = new TFormGraphMet(test, language);
    main.SetPages(pages);

    // The language dialog takes the pages from the main window when the user
    // confirms, so it re-texts exactly the pages the tabs hold.
    auto* formLang = new TFormLang(language, main, {}, &main);
    auto* formInfo = new TFormInfo(language, main, &main);
    main.SetLangDialog([formLang] { formLang->exec(); });
    main.SetInfoDialog([formInfo] { formInfo->exec(); });
    auto* formGroups = new TFormGroups(test, language, &main, &main);
    formGroups->SetShowGroups([soc = pages.FormGraphSoc] { soc->Draw(); });
    main.SetGroupsDialog(
        [formGroups]
        {
            formGroups->FormShow();
            formGroups->exec();
        });
    auto* formCompare = new TFormCompare(test, language, &main, &main);
    main.SetCompareDialog(
        [formCompare](std::unique_ptr<DTest> other, const QString& path)
        {
            formCompare->FormShow(std::move(other), path);
            formCompare->exec();
        });
    auto* formImport = new TFormFormImport(test, language, &main, &main);
    main.SetFormImportDialog(
        [formImport]
        {
            formImport->FormShow();
            return formImport->exec() == QDialog::Accepted ? formImport->Summary() : QString();
        });
}

TApplication::~TApplication() = default;

void TApplication::Show()
{
    formMain_->show();
}
