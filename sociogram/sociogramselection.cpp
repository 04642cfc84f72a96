#include "sociogram/sociogramselection.h"

#include "model/socioerror.h"
#include "subjects/subjectrecord.h"

void SociogramSelection::New(SubjectRecord& subject)
{
    SocioError::Guard("DGraphSocSel::New()",
                      [&]
                      {
                          subject_ = &subject;
                          id_ = subject.id.GetValue();
                      });
}

void SociogramSelection::Clear()
{
    subject_ = nullptr;
    id_ = 0;
}

SubjectRecord& SociogramSelection::Get() const
{
    if (!subject_)
        throw SocioError(50020, {"DGraphSocSel::Get()"});
    return *subject_;
}

bool SociogramSelection::Is(const SubjectRecord& subject) const
{
    return subject_ && subject.id.GetValue() == id_;
}

void SociogramSelection::MoveStart(qint32 dx, qint32 dy)
{
    dx_ = dx;
    dy_ = dy;
    moving_ = true;
}

void SociogramSelection::Refind(std::vector<SubjectRecord>& subjects)
{
    if (!subject_)
        return;
    subject_ = nullptr;
    for (SubjectRecord& subject : subjects)
        if (subject.id.GetValue() == id_)
        {
            subject_ = &subject;
            return;
        }
    Clear();
    moving_ = false;
}
