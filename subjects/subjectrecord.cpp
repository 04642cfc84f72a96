#include "subjects/subjectrecord.h"

void SubjectRecord::ToFile(FileStream& stream)
{
    name.ToFile(stream);
    sex.ToFile(stream);
    note.ToFile(stream);
    box.ToFile(stream);
}

void SubjectRecord::FromFile(FileStream& stream)
{
    name.FromFile(stream);
    sex.FromFile(stream);
    note.FromFile(stream);
    box.FromFile(stream);
}
