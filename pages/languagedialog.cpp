#include "pages/languagedialog.h"
#include "kit/messages.h"
#include "picture/palette.h"

#include "kit/pagehost.h"
#include "kit/pagewidget.h"
#include "kit/toolkittexts.h"
#include "language/interfacelanguage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kWidth = 274;
constexpr int kHeight = 251;
constexpr int kButtonPanelHeight = 61;
constexpr int kRowHeight = 13;
} // namespace

LanguageDialog::LanguageDialog(InterfaceLanguage& language, PageHost& main, std::vector<PageWidget*> pages,
                               QWidget* parent)
    : DialogWidget(language, "FormLang", parent, main.HostWindow()), main_(main), pages_(std::move(pages))
{
    setModal(true);
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The group box keeps 16 pixels to its left, 8 above and 19 below, which
    // makes it 238 x 137 in the fixed window.
    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(16, 8, 20, 19);
    languageGroup = new QGroupBox(client);
    languageGroup->setObjectName(QStringLiteral("Gb"));
    auto* boxLayout = new QVBoxLayout(languageGroup);
    languageList = new QListWidget(languageGroup);
    languageList->setObjectName(QStringLiteral("Lb"));
    languageList->setSelectionMode(QAbstractItemView::SingleSelection);
    languageList->setUniformItemSizes(true);
    boxLayout->addWidget(languageList);
    clientLayout->addWidget(languageGroup);
    safeCombo = new QCheckBox(client);
    safeCombo->setObjectName(QStringLiteral("SafeCb"));
    clientLayout->addSpacing(6);
    clientLayout->addWidget(safeCombo);
    layout->addWidget(client, 1);

    AddButtonBand(layout, kButtonPanelHeight, QMargins(59, 19, 59, 17), 5, 76);

    setFixedSize(kWidth, kHeight);
    ViewDescription();
    // The list is 177 x 97 pixels, 32 in from the box's left edge and 24
    // below its top edge.
    SetBoxMargins(languageGroup, boxLayout, 32, 24, 29, 16);
}

void LanguageDialog::ViewDescription()
{
    Messages::Handle(language_, "TFormLang::ViewDesc()",
                     [&]
                     {
                         setWindowTitle(language_.GetText(16000));
                         languageGroup->setTitle(language_.GetText(16010));
                         languageList->setAccessibleName(languageGroup->title());
                         safeCombo->setText(language_.GetText(29250));
                         safeCombo->setToolTip(language_.GetText(29260));
                     });
}

void LanguageDialog::showEvent(QShowEvent* event)
{
    DialogWidget::showEvent(event);
    FormShow();
}

void LanguageDialog::FormShow()
{
    Messages::Handle(language_, "TFormLang::FormShow()",
                     [&]
                     {
                         ViewDescription();
                         Messages::ToListBox(language_, languageList);
                         safeCombo->setChecked(Palette::IsSafe());
                         for (int i = 0; i < languageList->count(); ++i)
                             languageList->item(i)->setSizeHint(QSize(1, kRowHeight));
                         // A list that receives the focus makes its first row current, which
                         // would pass for a choice the user never made when the stored
                         // language is one the list does not hold.
                         if (languageList->currentRow() >= 0)
                             languageList->setFocus();
                         else
                             okButton->setFocus();
                     });
}

std::vector<PageWidget*> LanguageDialog::Pages() const
{
    if (!pages_.empty())
        return pages_;
    const QList<PageWidget*> list = main_.PageList();
    return {list.begin(), list.end()};
}

void LanguageDialog::OkButtonClick()
{
    Messages::Handle(language_, "TFormLang::OkBbClick()",
                     [&]
                     {
                         Messages::FromListBox(language_, languageList);
                         if (safeCombo->isChecked() != Palette::IsSafe())
                         {
                             Palette::Use(safeCombo->isChecked());
                             Palette::Save();
                         }
                         ToolkitTexts::Apply(language_.GetLanguage());
                         ViewDescription();
                         main_.ViewDescription();
                         // Each page is drawn again as well: summaries, value names and graph
                         // labels are built from the document in the language of the moment.
                         for (PageWidget* page : Pages())
                         {
                             if (!page)
                                 continue;
                             page->ViewDescription();
                             page->Draw();
                         }
                     });
    accept();
}
