#pragma once

#include "kit/dialogwidget.h"

#include <vector>

class InterfaceLanguage;
class PageHost;
class PageWidget;
class QCheckBox;
class QGroupBox;
class QListWidget;

// The language dialog: the user picks English or Italian and every window
// takes its texts in the new language at once. The colours of the analyses,
// the other setting of the user's own, are chosen here too.
class LanguageDialog : public DialogWidget
{
    Q_OBJECT
public:
    // The pages are re-texted and redrawn in the given order after a change;
    // with no list the main window's pages of the moment are taken, so the
    // dialog may be created before the pages exist.
    LanguageDialog(InterfaceLanguage& language, PageHost& main, std::vector<PageWidget*> pages = {},
                   QWidget* parent = nullptr);

    void SetPages(std::vector<PageWidget*> pages) { pages_ = std::move(pages); }

    void ViewDescription();
    // Refills the list with the current language selected; runs whenever the
    // dialog is shown.
    void FormShow();
    // Applies the selected language to every window and closes the dialog.
    void OkButtonClick() override;

    QGroupBox* languageGroup = nullptr;
    QListWidget* languageList = nullptr;
    QCheckBox* safeCombo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<PageWidget*> Pages() const;

    PageHost& main_;
    std::vector<PageWidget*> pages_;
};
