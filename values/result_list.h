#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// A list of accepted search results of fixed capacity, allocated once for the life of its owner.
// Records are ordered ascending by their `AbsError`; records with equal `AbsError` keep the order
// in which they were offered. When the list is full it keeps the best records: a new record takes
// the place of the worst one kept if it is strictly better, so a search that accepts more records
// than fit still ends with the best ones, and a search that accepts no more than fit keeps them
// all. The records' memory is left as allocated until records are offered, so that a list of a
// large capacity costs little until it is used.
template <typename Record>
class ResultList {
  public:
    explicit ResultList(std::size_t capacity)
        : capacity_(capacity),
          entries_(std::make_unique_for_overwrite<Entry[]>(capacity)),
          scratch_(std::make_unique_for_overwrite<Entry[]>(capacity)) {}
    ResultList(const ResultList& other) : ResultList(other.capacity_) {
        std::copy(other.entries_.get(), other.entries_.get() + other.count_, entries_.get());
        count_ = other.count_;
        offered_ = other.offered_;
        isHeap_ = other.isHeap_;
    }
    ResultList(ResultList&&) noexcept = default;
    ResultList& operator=(const ResultList&) = delete;
    ResultList& operator=(ResultList&&) noexcept = default;

    std::size_t Capacity() const { return capacity_; }
    std::size_t Count() const { return count_; }
    bool Full() const { return count_ == capacity_; }
    const Record& operator[](std::size_t index) const { return entries_[index].record; }

    // Empties the list; no memory is released or allocated.
    void Clear() {
        count_ = 0;
        offered_ = 0;
        isHeap_ = false;
    }

    // Keeps an accepted record while there is room; when full, keeps it in place of the worst
    // record if it is strictly better (of equally bad ones, the one offered last gives way).
    // Returns the record it displaced, if any.
    std::optional<Record> Offer(const Record& record) {
        const Entry entry{record, offered_++};
        if (count_ < capacity_) {
            entries_[count_++] = entry;
            return std::nullopt;
        }
        if (count_ == 0) return std::nullopt;
        if (!isHeap_) MakeWorstFirst();
        // The new record was offered last, so it must be strictly better to displace the worst.
        if (!(entry.record.AbsError < entries_[0].record.AbsError)) return std::nullopt;
        std::pop_heap(entries_.get(), entries_.get() + count_, Better);
        const Record displaced = entries_[count_ - 1].record;
        entries_[count_ - 1] = entry;
        std::push_heap(entries_.get(), entries_.get() + count_, Better);
        return displaced;
    }

    // The worst record of a full list, which a new record must beat to be kept. Only for a full
    // list; like Offer, it leaves the records in no particular order until Sort.
    const Record& Worst() {
        if (!isHeap_) MakeWorstFirst();
        return entries_[0].record;
    }

    // Orders the records ascending by AbsError, equal ones in the order offered, in passes of a
    // bottom-up merge sort; `onPass` is called at the start of each pass (none for fewer than two
    // records, never more passes than records).
    template <typename OnPass>
    void Sort(OnPass&& onPass) {
        isHeap_ = false;
        Entry* from = entries_.get();
        Entry* to = scratch_.get();
        for (std::size_t width = 1; width < count_; width *= 2) {
            onPass();
            for (std::size_t left = 0; left < count_; left += 2 * width) {
                const std::size_t middle = std::min(left + width, count_);
                const std::size_t right = std::min(left + 2 * width, count_);
                std::merge(from + left, from + middle, from + middle, from + right, to + left,
                           Better);
            }
            std::swap(from, to);
        }
        if (from != entries_.get()) std::copy(from, from + count_, entries_.get());
    }

  private:
    struct Entry {
        Record record;
        std::uint64_t order;  // position among the records offered since the list was emptied
    };

    static constexpr auto Better = [](const Entry& a, const Entry& b) {
        if (a.record.AbsError != b.record.AbsError) return a.record.AbsError < b.record.AbsError;
        return a.order < b.order;
    };

    // Arranges the full list as a heap with the worst record first.
    void MakeWorstFirst() {
        std::make_heap(entries_.get(), entries_.get() + count_, Better);
        isHeap_ = true;
    }

    std::size_t capacity_;
    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<Entry[]> scratch_;
    std::size_t count_ = 0;
    std::uint64_t offered_ = 0;
    bool isHeap_ = false;
};
