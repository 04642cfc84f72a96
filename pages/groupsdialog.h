#pragma once

#include "groups/groupproblem.h"
#include "groups/groupsettings.h"
#include "groups/groupsolver.h"
#include "kit/dialogwidget.h"
#include "kit/printpreview.h"
#include "pages/csvoptionsdialog.h"

#include <functional>
#include <optional>

class SociometricTest;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The working-groups dialog: the settings of the grouping (stored with the
// test when the user proposes or confirms), the proposal as a list with each
// subject's fulfilled choices and conflicts, "try another", copy and print as
// text and export as comma-separated text.
class GroupsDialog : public DialogWidget
{
    Q_OBJECT
public:
    GroupsDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr,
                 QWidget* centreOn = nullptr);

    // Texts and the settings stored with the test; called each time before
    // the dialog opens. The proposal of an earlier opening is cleared.
    void FormShow();
    // Stores the settings and closes.
    void OkButtonClick() override;

    // Stores the settings and shows the best proposal.
    void ProposeButtonClick();
    // The next-best different proposal for the same settings.
    void AnotherButtonClick();
    void CopyButtonClick();
    // The proposal shown, as text in the print preview, under a heading
    // that names the class, the date and the settings.
    void PrintButtonClick();
    // Asks for a file and writes the proposal shown into it.
    void ExportButtonClick();
    // Adds the pair of the two subject combo boxes, or removes the selected.
    void TogetherButtonClick();
    void ApartButtonClick();
    void RemoveButtonClick();

    // The save dialog of the export (an empty path means the user
    // cancelled) and the run of its options dialog (false when cancelled).
    // Tests replace them so that nothing modal is shown.
    using PathDialog = std::function<QString()>;
    // How the sociogram is drawn again when the groups it colours change:
    // while a proposal is shown, and when the dialog closes.
    void SetShowGroups(std::function<void()> redraw) { showGroups_ = std::move(redraw); }
    void SetSaveDialog(PathDialog dialog) { csvDialogs_.path = std::move(dialog); }
    void SetCsvOptionsDialog(std::function<bool(CsvOptionsDialog&)> dialog) { csvDialogs_.options = std::move(dialog); }
    void SetPrintDialog(PrintPreview::Dialog dialog) { printDialog_ = std::move(dialog); }

    QGroupBox* sizeGroup = nullptr;
    QRadioButton* countRadio = nullptr;
    QRadioButton* sizeRadio = nullptr;
    QSpinBox* valueEdit = nullptr;
    QCheckBox* balanceCombo = nullptr;
    QGroupBox* questionGroup = nullptr;
    QListWidget* questionLabel = nullptr;
    QGroupBox* pairsGroup = nullptr;
    QComboBox* firstCombo = nullptr;
    QComboBox* secondCombo = nullptr;
    QPushButton* togetherButton = nullptr;
    QPushButton* apartButton = nullptr;
    QListWidget* pairsLabel = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* proposeButton = nullptr;
    QPushButton* anotherButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPlainTextEdit* resultEdit = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    // Colours the groups of the proposal shown on the sociogram, or none.
    void ColourGroups(bool shown);
    GroupSettings ReadSettings() const;
    void DrawPairs();
    void AddPair(bool together);
    void Show(qint32 index);

    SociometricTest& test_;
    CsvOptionsDialog::Dialogs csvDialogs_;
    PrintPreview::Dialog printDialog_;
    std::vector<GroupSettings::Pair> together_;
    std::vector<GroupSettings::Pair> apart_;
    std::optional<GroupProblem> problem_;
    // What the proposal shown was made with.
    GroupSettings settings_;
    GroupProposal proposal_;
    qint32 index_ = 0;
    std::function<void()> showGroups_;
};
