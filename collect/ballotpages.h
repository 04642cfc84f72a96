#pragma once

#include "language/messagearguments.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class BallotContent;

// The pages a pupil sees, made whole on the server: they work without
// JavaScript, on a small screen and on an old tablet, and load nothing but
// the server's own style sheet. Every text comes from the string table in the
// page's language, and every text put into a page is escaped. A page never
// shows anything of another pupil, nor anything of the class before a valid
// code.
namespace BallotPages
{
// Where the pages are: the code page, the ballot (GET with ?code=, POST to
// send it) and the style sheet.
inline constexpr char kCodePath[] = "/";
inline constexpr char kBallotPath[] = "/b";
inline constexpr char kStylePath[] = "/style.css";

// The page's language (InterfaceLanguage::Language): English or Italian, as
// the browser's Accept-Language header prefers them (the higher q, then the
// one named first); fallback when it names neither.
int Language(const QByteArray& acceptLanguage, int fallback);

// A text of the string table, and a message with its arguments, in the
// page's language.
QString Text(int language, int id);
QString Message(int language, int id, const MessageArguments& args);

// Text as HTML writes it in an element or a quoted attribute.
QString Escaped(const QString& text);

// The entry page: the field for the personal code, with a line on what was
// wrong with the code typed before (empty for none).
QByteArray CodePage(int language, const QString& problem = {});
// The ballot of subject: a greeting with their name, then each question's
// text with a drop-down list for each answer, every classmate but
// themselves, the choices in selected (per question by rank) preselected;
// problem says what was wrong with the form sent before.
QByteArray Ballot(int language, const BallotContent& content, qint32 subject, const QString& token,
                  const QList<QList<qint32>>& selected, const QString& problem = {});
// After the answers have arrived: they may be changed with the same code.
QByteArray Thanks(int language);
// A refusal that the pupil cannot mend on the page they were on.
QByteArray Problem(int language, const QString& problem);
QByteArray StyleSheet();
} // namespace BallotPages
