#pragma once

#include "answers/formimport.h"
#include "kit/dialogwidget.h"

#include <functional>
#include <memory>

class SociometricTest;
class QGroupBox;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The import of answers from an online form: the user picks the form's
// file, sees what each column holds (and changes it), says whom each name
// that fits no subject or several stands for, then imports. Nothing changes
// in the test before Import, and a refused import changes nothing.
class FormImportDialog : public DialogWidget
{
    Q_OBJECT
public:
    FormImportDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr,
                     QWidget* centreOn = nullptr);

    // Texts, and no form chosen yet; called each time before the dialog
    // opens, since the test may have changed since the last time.
    void FormShow();
    // Reads the chosen file; a file that cannot be read keeps what was shown.
    void ChooseButtonClick();
    // Imports the answers and closes; a refusal or a cancel keeps the dialog
    // open, the test as it was.
    void OkButtonClick() override;
    // What the last import did, for the user; empty when none was made
    // since the dialog opened.
    const QString& Summary() const { return summary_; }

    // The open dialog of the form's file; an empty path means the user
    // cancelled. Tests replace it so that no dialog is shown.
    using PathDialog = std::function<QString()>;
    void SetOpenDialog(PathDialog dialog) { openDialog_ = std::move(dialog); }

    QGroupBox* fileGroup = nullptr;
    QLineEdit* fileEdit = nullptr;
    QPushButton* chooseButton = nullptr;
    QGroupBox* columnsGroup = nullptr;
    // One row per column of the form: its header, its first row's cell and
    // what it holds, chosen from a drop-down list made only for the row being
    // edited, since a form may have columns by the thousand.
    QTableView* columnsGrid = nullptr;
    QGroupBox* namesGroup = nullptr;
    // One row per name to resolve: where it is (the row and who answered in
    // it), the name, why, and the subject it stands for (or leaving it out);
    // one row per subject who answered in several rows, and the row to keep.
    // The last column is chosen from a drop-down list, made only for the row
    // being edited, since a form of a whole school has names by the hundred
    // thousand.
    QTableView* namesGrid = nullptr;

private:
    // A table whose last column is chosen from a drop-down list, and its two
    // kinds of rows.
    class ChoiceModel;
    class ColumnsModel;
    class NamesModel;
    class ChoiceDelegate;
    class ChoiceView;
    // What a name may stand for, in the order its drop-down list offers it.
    struct Choice
    {
        QString text;
        qint32 data;
    };

    // A table of the dialog, its last column chosen with the keyboard or the mouse.
    QTableView* MakeTable(QWidget* parent, const char* name, ChoiceModel* model);
    void LoadFile(const QString& path);
    void DrawColumns();
    void DrawNames();
    void ViewTexts();
    void NameChange(const FormImport::Name& name, int choice);
    void ColumnChange(qint32 column, int code);
    // Where what a column holds stands in the shared list; -1 for a guess
    // beyond the test.
    int HoldsIndex(qint32 column) const;
    QString ColumnCell(qint32 row, int column) const;
    QString NameCell(qint32 row, int column) const;
    // None for a name that fits no subject: its choices are the shared items.
    QList<Choice> Choices(const FormImport::Name& name) const;
    // Where the user's word on a name stands in its list; the first choice
    // when the list does not hold it.
    int ChoiceIndex(const FormImport::Name& name) const;
    QString Subject(qint32 index) const;
    // The progress of long work, in a bar with Cancel that shows only when
    // the work lasts.
    FormImport::Progress ProgressOf(QProgressDialog& bar);

    SociometricTest& test_;
    std::unique_ptr<FormImport> form_;
    PathDialog openDialog_;
    QString summary_;
    // The names the grid shows, to tell whether a word of the user changed them.
    QList<FormImport::Name> shown_;
    // The items every column's drop-down list shares, and those of every name
    // that matches no subject: the same long list, kept once.
    QStandardItemModel* holdsItems_ = nullptr;
    QStandardItemModel* subjectItems_ = nullptr;
    ColumnsModel* columnsModel_ = nullptr;
    NamesModel* namesModel_ = nullptr;
};
