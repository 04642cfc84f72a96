#pragma once

#include "kit/pagewidget.h"
#include "kit/tablegrid.h"

class InterfaceLanguage;
class SubjectList;
class SociometricTest;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class PageHost;
class NamesImportDialog;
class SubjectOptionsDialog;

// The subjects page: the description of the group, its summary and the grid
// in which the user types each subject's surname, name and note and toggles
// the sex. Every change goes straight into the test document.
class SubjectsPage : public PageWidget
{
    Q_OBJECT
public:
    SubjectsPage(SociometricTest& test, InterfaceLanguage& language, PageHost& main, QWidget* parent = nullptr);
    ~SubjectsPage() override;

    void ViewDescription() override;
    void Draw() override;
    // The grid's open cell and the description typed so far, each one step.
    void CommitEdits() override;

    // Event handlers, public so that tests can drive them as the user would.
    void FormShow();
    void DescriptionEditChange();
    // Space or a click on a cell: one of the sex column toggles the sex.
    void GridToggle(int column, int row);
    // Stores the text of the current cell (surname, name or note) into its
    // subject; runs with every key typed in the cell.
    void GridKeyUp();
    // A cell left with a text other than it had: one step.
    void GridCellEdited(int column, int row, const QString& before, const QString& after);
    // Viewport coordinates of the pointer over the grid.
    void GridMouseMove(int x, int y);
    void ImportFileButtonClick();
    void ImportClipboardButtonClick();
    void OptionsButtonClick();

    // Grid columns.
    enum Column
    {
        ColumnNumber = 0,
        ColumnSurname = 1,
        ColumnName = 2,
        ColumnSex = 3,
        ColumnNote = 4
    };

    QToolButton* optionsButton = nullptr;
    QToolButton* importFileButton = nullptr;
    QToolButton* importClipboardButton = nullptr;
    QGroupBox* summaryGroup = nullptr;
    QLabel* summaryLabel = nullptr;
    QGroupBox* descriptionGroup = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    TableGrid* grid = nullptr;
    SubjectOptionsDialog* subjectOptionsDialog = nullptr;
    NamesImportDialog* namesImportDialog = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SubjectList& List();
    // The texts of the header row and the look of the fixed cells.
    void DressHeader();

    SociometricTest& test_;
    InterfaceLanguage& language_;
    PageHost& main_;
    // The description is being typed in; its text before the typing began.
    bool descriptionEditing_ = false;
    QString descriptionBefore_;
};
