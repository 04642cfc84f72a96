#pragma once

#include "model/storedtext.h"
#include "model/testfilesection.h"
#include "subjects/subjectlist.h"

#include <QtGlobal>

class FileStream;

// The subjects component of the test: the description of the group and the
// list of its subjects, stored in slot 2 of the test file.
class TestSubjects
{
public:
    explicit TestSubjects(SubjectList::Resize resize);
    TestSubjects(const TestSubjects&) = delete;
    TestSubjects& operator=(const TestSubjects&) = delete;

    // Ten default subjects and an empty description.
    void New();
    bool IsChangedByUser() const;

    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);

    // Copies the description and the subjects of a test read elsewhere. The
    // choice matrix is left alone: the document resizes it afterwards.
    void TakeData(const TestSubjects& other);

    qint32 Count() const { return list_.GetSize(); }

    StoredText& Description() { return description_; }
    const StoredText& Description() const { return description_; }
    SubjectList& List() { return list_; }
    const SubjectList& List() const { return list_; }

private:
    TestFileSection section_{2};
    StoredText description_;
    SubjectList list_;
};
