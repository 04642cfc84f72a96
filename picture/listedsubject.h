#pragma once

class ListedSubject;
class SubjectRecord;

// The rule by which an analysis orders its subject list.
class SubjectOrder
{
public:
    virtual bool Less(const ListedSubject& a, const ListedSubject& b) const = 0;

protected:
    ~SubjectOrder() = default;
};

// One entry of the analyses' subject list: a subject record of the test and
// the analysis whose rule orders it (bar graph or metric table). The entry
// does not own the record and is valid only until the subject list is resized.
class ListedSubject
{
public:
    ListedSubject() = default;
    explicit ListedSubject(SubjectRecord& subject) : subject_(&subject) {}

    void SortBy(const SubjectOrder& order) { order_ = &order; }
    const SubjectOrder* Order() const { return order_; }

    // Orders by the rule of the analysis this entry is tagged with; raises
    // 50020 when it has none.
    bool operator<(const ListedSubject& other) const;

    SubjectRecord& Record() const { return *subject_; }
    SubjectRecord* RecordPointer() const { return subject_; }

private:
    const SubjectOrder* order_ = nullptr;
    SubjectRecord* subject_ = nullptr;
};
