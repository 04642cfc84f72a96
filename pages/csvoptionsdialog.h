#pragma once

#include "kit/dialogwidget.h"
#include "model/csvformat.h"

#include <QString>

#include <functional>
#include <optional>

class InterfaceLanguage;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// How a table is written for a spreadsheet: separator, decimal mark,
// byte-order mark and, for the metric table, the category column. Every
// export of a table asks through Ask, so that they all offer the same.
class CsvOptionsDialog : public DialogWidget
{
    Q_OBJECT
public:
    // offerCategories: the table can add each subject's category.
    CsvOptionsDialog(InterfaceLanguage& language, bool offerCategories, QWidget* parent = nullptr);

    // Shows the choice in the controls, and reads it back.
    void SetChoice(const CsvFormat::Options& options, bool categories);
    CsvFormat::Options Options() const;
    bool Categories() const;

    // Where and how a table is to be written.
    struct Choice
    {
        QString path;
        CsvFormat::Options options;
        bool categories = false;
    };
    // The two questions of an export; tests replace them so that nothing
    // modal is shown. path gives the file (empty when cancelled); options
    // runs the dialog, true when accepted.
    struct Dialogs
    {
        std::function<QString()> path;
        std::function<bool(CsvOptionsDialog&)> options;
    };
    // Asks for a file: a .txt gets the plain file earlier versions wrote
    // (comma, full stop, no mark, no further column); any other name is for
    // a spreadsheet and asks how, offering what the interface language's
    // spreadsheets expect.
    // Nothing when the user cancelled either question.
    static std::optional<Choice> Ask(QWidget* parent, InterfaceLanguage& language, bool offerCategories,
                                     const Dialogs& dialogs = {});
    // Asks as Ask does (never offering the category column) and writes the
    // table that bytes gives for the options chosen through FileWriter;
    // false when the user cancelled.
    static bool Export(QWidget* parent, InterfaceLanguage& language, const Dialogs& dialogs,
                       const std::function<QByteArray(const CsvFormat::Options&)>& bytes);
    // Whether a path names the plain file.
    static bool IsPlainFile(const QString& path);

    QGroupBox* separatorGroup = nullptr;
    QRadioButton* separatorCommaRadio = nullptr;
    QRadioButton* separatorSemicolonRadio = nullptr;
    QRadioButton* separatorTabRadio = nullptr;
    QGroupBox* decimalGroup = nullptr;
    QRadioButton* decimalPointRadio = nullptr;
    QRadioButton* decimalCommaRadio = nullptr;
    QCheckBox* bomCombo = nullptr;
    QCheckBox* categoryCombo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ViewDescription();
    // The save dialog, kept by the parent so that it remembers the folder
    // of the last export.
    static QString AskPath(QWidget* parent, const InterfaceLanguage& language);

    bool offerCategories_;
};
