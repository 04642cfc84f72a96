#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class BallotContent;

// The form a ballot page sends: its fields, and the choices they make. What
// may be chosen is the answers grid's rule (AnswerPick::Check: nobody chooses
// themselves or a classmate twice in a question), on the classmates the page
// lists.
namespace BallotForm
{
// The fields that carry the pupil's code and the page's anti-forgery token.
inline constexpr char kCode[] = "code";
inline constexpr char kToken[] = "token";

// The field of a question's answer, both from 1: "q2a1".
QString FieldName(qint32 question, qint32 answer);

// The fields of an application/x-www-form-urlencoded body by name; nothing
// when its encoding is broken: a % not followed by two hexadecimal digits,
// text that is not UTF-8, a field without '=' or a name given twice.
std::optional<QHash<QString, QString>> Fields(const QByteArray& body);

// Why the choices of a form are not taken.
struct Refusal
{
    enum class Kind
    {
        None,
        // A field the ballot does not have.
        UnknownField,
        // A question or answer past those of the test (q4a1 of a test of 3
        // questions).
        PastBallot,
        // A value that is neither empty nor the number of a classmate the
        // ballot lists.
        NotListed,
        // The pupil chose themselves.
        Self,
        // The same classmate twice in one question.
        Repeated
    };
    Kind kind = Kind::None;
    qint32 question = 0;
    qint32 answer = 0;
    // Repeated: the classmate chosen twice.
    qint32 subject = 0;
    explicit operator bool() const { return kind != Kind::None; }
};

struct Reading
{
    // For each question the chosen subjects by rank, 0 where none; as many
    // as the ballot has, whatever the form left out.
    QList<QList<qint32>> choices;
    // The first fault, in the order of the questions and answers.
    Refusal refusal;
};

// The choices subject made in fields (the code and the token aside).
Reading Choices(const QHash<QString, QString>& fields, const BallotContent& content, qint32 subject);
} // namespace BallotForm
