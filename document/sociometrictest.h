#pragma once

#include "answers/answersettings.h"
#include "answers/choicematrix.h"
#include "document/taggedsection.h"
#include "document/testanalyses.h"
#include "document/testfile.h"
#include "questions/testquestions.h"
#include "sociogram/sociogrampins.h"
#include "subjects/testsubjects.h"

class FileStream;

// The whole sociometric test: every component of the test and the reader
// and writer of its file. The application creates one in main() and hands
// it to its windows; tests may create as many as they like.
class SociometricTest final : public TestFileContents
{
public:
    SociometricTest();
    ~SociometricTest();
    SociometricTest(const SociometricTest&) = delete;
    SociometricTest& operator=(const SociometricTest&) = delete;

    // Resets the test to a new one; the analysis options are kept. The new
    // test is unchanged: there is nothing in it to lose.
    void New();
    bool IsChangedByUser() const;
    // The test as a whole differs from its file (a state restored from a copy).
    void MarkChangedByUser() { questions.List().MarkChangedByUser(); }
    // The test is what its file holds again.
    void MarkUnchanged() { file.MarkUnchanged(); }

    // The components, in construction order (later ones reshape earlier ones):
    // the matrix comes first because the others resize it while they apply
    // their defaults, and the records of the tagged section (last in the
    // file; a new test has none) before the subjects, whose count cuts the
    // personal codes.
    ChoiceMatrix choices;
    TaggedSection tags;
    TestQuestions questions;
    AnswerSettings answers;
    TestSubjects subjects;
    // The analyses with their options; New keeps them for the next test.
    TestAnalyses analyses;
    TestFile file;

    // Section writers and readers, in the file's order and the read order.
    void SectionsToFile(FileStream& stream) override;
    // Reads a part of a file into a fresh test and takes it over.
    void TakeFromFile(FileStream& stream, qint32 version, Part part) override;
    void SectionsFromFile(FileStream& stream, qint32 version);
    void QuestionsFromFile(FileStream& stream, qint32 version);
    void SubjectsFromFile(FileStream& stream);

    // Take the contents of a document that was read successfully. The
    // imports of questions or subjects take no tagged records: those belong
    // to the other test as a whole.
    void TakeOver(SociometricTest& fresh);
    void TakeQuestions(SociometricTest& fresh);
    void TakeSubjects(SociometricTest& fresh);

    // The sociogram's pinned boxes, kept as a record of the tagged section;
    // a test without the record has none.
    SociogramPins Pins() const;
    void SetPins(const SociogramPins& pins, bool byUser);
    // The sociogram's drawing options (graph.soc.look) with their record.
    void SetLook(const SociogramLook& look, bool byUser);
};
