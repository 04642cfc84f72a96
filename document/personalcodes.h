#pragma once

#include "document/taggedsection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The personal codes with which the pupils open their own ballot when the
// answers are collected in class: one per subject, kept with the test as a
// record of the tagged section, so that codes handed out on paper stay valid
// from one lesson to the next.
//
// Record CODE (little-endian): int32 count, then count slots of 7 bytes, the
// code of subject k in slot k. A slot that is not 7 characters of the
// alphabet is a subject without a code; two subjects with the same code
// both lose it; a count below 0 or past 100, or data too short for its
// count, reads as no codes at all; bytes after the last slot are ignored.
//
// The codes follow their subjects: a names import carries each subject's
// code to its new number (NamesImport), fewer subjects drop the codes of
// those that go, and a subject that comes gets a new code when codes are next
// completed, never one a subject had before it.
class PersonalCodes
{
public:
    static constexpr quint32 kTag = TaggedSection::Tag("CODE");
    static constexpr qsizetype kLength = 7;
    // One character of each group that looks alike on paper or on a screen
    // (0 and O, 1 and I and L, 2 and Z, 5 and S, 8 and B): a look-alike
    // typed for one of these reads as it (Normalised). Thirty characters,
    // seven of them, give 30^7, about 2.2e10 codes (34.3 bits): six would give
    // fewer than 2^30.
    static constexpr char kAlphabet[] = "0123456789ACDEFGHJKMNPQRTUVWXY";
    static constexpr qsizetype kAlphabetSize = sizeof(kAlphabet) - 1;

    // The code of every subject of the test, the first subject's first, as
    // many as count; an empty text for a subject without one.
    static QStringList Load(const TaggedSection& tags, qint32 count);
    // Writes the codes; without any code the record goes.
    static void Store(TaggedSection& tags, const QStringList& codes, bool byUser);
    // Keeps only the codes of the first count subjects.
    static void Cut(TaggedSection& tags, qint32 count);

    // The codes with a new one for every subject without: each drawn from
    // QRandomGenerator::system(), unlike any code in the list or in avoided.
    static QStringList Completed(const QStringList& codes, const QStringList& avoided = {});
    // A new code for each of count subjects, none equal to an old one, so
    // that a slip handed out before opens no ballot.
    static QStringList Renewed(qint32 count, const QStringList& old);

    // A typed code as the alphabet writes it: upper case, spaces and hyphens
    // dropped, the look-alikes read as the alphabet's own character; empty
    // when it is not kLength characters of the alphabet.
    static QString Normalised(const QString& typed);
    // The subject (from 1) whose code the typed text is, 0 when none. Every
    // code is compared in full, whatever matched before, so that the time
    // taken tells nothing of how close a guess came.
    static qint32 Find(const QStringList& codes, const QString& typed);
    // Whether a and b hold the same bytes, in a time that depends only on
    // their sizes: a secret compared this way tells nothing by how long it takes.
    static bool SameBytes(const QByteArray& a, const QByteArray& b);
    // Whether text is a code: kLength characters of the alphabet.
    static bool IsCode(const QString& text);

private:
    static QString Draw(const QStringList& taken);
};
