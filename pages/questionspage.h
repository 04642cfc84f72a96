#pragma once

#include "kit/pagewidget.h"
#include "kit/tablegrid.h"

#include <QString>

class InterfaceLanguage;
class QuestionList;
class SociometricTest;
class PageHost;
class QuestionOptionsDialog;
class QGroupBox;
class QLabel;
class QToolButton;

// The questions page: the question list in a grid whose text column is
// edited in place, Space or a click in the type column toggling the polarity, the
// summary line above it, the options dialog and the import of the questions
// of another test file.
class QuestionsPage : public PageWidget
{
    Q_OBJECT
public:
    QuestionsPage(SociometricTest& test, InterfaceLanguage& language, PageHost& main, QWidget* parent = nullptr);

    void ViewDescription() override;
    void Draw() override;

    // Event handlers, public so that they can be driven without a screen.
    void FormShow();
    // Space or a click on a cell: one of the type column toggles that
    // question's polarity.
    void GridToggle(int column, int row);
    // Stores the text of the current text cell into its question.
    void GridKeyUp();
    // A text cell left with a text other than it had: one step.
    void GridCellEdited(int row, const QString& before, const QString& after);
    // Viewport coordinates of the pointer over the grid.
    void GridMouseMove(int x, int y);
    void ImportButtonClick();
    void OptionsButtonClick();

    // Grid columns; row 0 and column 0 stand for the fixed header row and
    // column.
    static constexpr int kNumberColumn = 0;
    static constexpr int kTypeColumn = 1;
    static constexpr int kTextColumn = 2;

    QToolButton* optionsButton = nullptr;
    QToolButton* importButton = nullptr;
    QGroupBox* summaryGroup = nullptr;
    QLabel* summaryQuestionLabel = nullptr;
    TableGrid* grid = nullptr;
    QuestionOptionsDialog* questionOptionsDialog = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QuestionList& List();
    void SetRowHeights();

    SociometricTest& test_;
    InterfaceLanguage& language_;
    PageHost& main_;
    // The cell text last stored into a question.
    QString text_;
};
