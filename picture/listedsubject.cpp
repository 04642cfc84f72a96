#include "picture/listedsubject.h"

#include "model/socioerror.h"

bool ListedSubject::operator<(const ListedSubject& other) const
{
    return SocioError::Guard("DGraphListSubj::operator<()",
                             [&]
                             {
                                 // Only this entry's rule counts: a list is always tagged
                                 // as a whole before it is sorted.
                                 if (!order_ || !subject_ || !other.subject_)
                                     throw SocioError(50020, {"DGraphListSubj::operator<()"});
                                 return order_->Less(*this, other);
                             });
}
