#pragma once

#include "language/messagearguments.h"

#include <QString>
#include <QStringList>

// The language of the user interface, the string table lookup and message
// formatting. One object lives for the whole run; the most recently
// constructed one is the active one that errors use. Showing messages is the
// user interface's part (kit/Messages).
class QDate;

class InterfaceLanguage
{
public:
    enum Language
    {
        English = 0,
        Italian = 1
    };
    // Whether the object reads the language from the settings store at
    // construction and writes it back at destruction.
    enum class Store
    {
        LoadAndSave,
        LoadOnly,
        Off
    };

    explicit InterfaceLanguage(Store store = Store::LoadAndSave);
    explicit InterfaceLanguage(int language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // The active object; an English one without settings when none exists.
    static InterfaceLanguage& Active();

    int GetLanguage() const { return language_; }
    void SetLanguage(int language) { language_ = language; }
    bool IsEnglish() const { return language_ == English; }
    bool IsItalian() const { return language_ == Italian; }
    // A date as this language writes it.
    QString DateText(const QDate& date, bool longForm = false) const;

    QString GetText(int id) const;
    static QString GetTextEnglish(int id);
    static QString GetTextItalian(int id);
    QString GetError(int id, const MessageArguments& args = {}) const;
    QString GetMessage(int id, const MessageArguments& args = {}) const;

    QString GetHelpFile() const;
    // The names of the languages, in Language order, each in its own tongue.
    static QStringList Names();

    void Load();
    void Save() const;

    // Formats %d and %s placeholders in order; false when the arguments
    // don't match them.
    static bool Format(const QString& text, const MessageArguments& args, QString& result);

private:
    QString Formatted(int id, const MessageArguments& args, const char* function) const;

    int language_ = English;
    Store store_ = Store::Off;
    InterfaceLanguage* previous_ = nullptr;
};
