#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

// Dispatches a snapshot model's parameter IDs to the fields of a snapshot: each ID
// names one atomic cell and how a plain parameter value becomes what the cell
// keeps. The same table read backwards gives the plain value the host parameter
// shows when a snapshot is applied, so that applying and storing again keeps the
// snapshot exactly as the user set it.
template <typename Snapshot>
class SnapshotParameterMap
{
public:
    enum class Kind
    {
        value,        // float (or double) cell, stored as it comes
        wholeNumber,  // int cell, truncated toward zero
        onSwitch,     // bool cell, true above 0.5
        source,       // modulation source, truncated toward zero
        depth,        // depth stored as it comes
        shapedDepth,  // depth stored through the response curve; the plain value is kept beside it
        ignored       // owned by the model but stored nowhere (kept for older projects)
    };

    struct Cells
    {
        std::atomic<float>* f = nullptr;
        std::atomic<double>* d = nullptr;
        std::atomic<int32_t>* i = nullptr;
        std::atomic<bool>* b = nullptr;
        std::atomic<float>* plain = nullptr;   // shapedDepth: the depth the user set
    };

    using CellsOf = std::function<Cells (Snapshot&)>;
    using AfterStore = std::function<void (Snapshot&)>;
    using Shaper = std::function<float (float)>;

    void clear()
    {
        ids.clearQuick();
        entries.clear();
        positions.clear();
    }

    void add (const juce::String& id, Kind kind, CellsOf cellsOf, AfterStore afterStore = {})
    {
        positions.set (id, ids.size());
        ids.add (id);
        entries.push_back ({ kind, std::move (cellsOf), std::move (afterStore) });
    }

    void setShaper (Shaper s) { shaper = std::move (s); }

    const juce::StringArray& getIds() const noexcept { return ids; }
    int indexOf (const juce::String& id) const { return positions.contains (id) ? positions[id] : -1; }

    // Stores the value when the ID is in the table; a value that is no finite
    // number is owned but refused, so no model receives it.
    bool store (const juce::String& id, double value, Snapshot& snapshot) const
    {
        const int position = indexOf (id);
        if (position < 0)
            return false;

        if (std::isfinite (value))
            storeAt (position, value, snapshot);
        return true;
    }

    void storeAt (int position, double value, Snapshot& snapshot) const
    {
        const auto& e = entries[(size_t) position];
        const auto cells = e.cellsOf (snapshot);

        switch (e.kind)
        {
            case Kind::value:
            case Kind::depth:
                if (cells.d != nullptr) cells.d->exchange ((double) (float) value);
                else cells.f->exchange ((float) value);
                break;
            case Kind::wholeNumber:
            case Kind::source:
                cells.i->exchange (toWhole (value));
                break;
            case Kind::onSwitch:
                cells.b->exchange (value > 0.5);
                break;
            case Kind::ignored:
                break;
            case Kind::shapedDepth:
            {
                const auto shaped = shaper != nullptr ? shaper ((float) value) : (float) value;
                cells.plain->exchange ((float) value);
                if (cells.d != nullptr) cells.d->exchange ((double) shaped);
                else cells.f->exchange (shaped);
                break;
            }
        }

        if (e.afterStore != nullptr)
            e.afterStore (snapshot);
    }

    // Every parameter of one snapshot with its plain value, in ID order.
    void forEach (const Snapshot& snapshot, const std::function<void (const juce::String&, float)>& visit) const
    {
        auto& s = const_cast<Snapshot&> (snapshot);

        for (size_t p = 0; p < entries.size(); ++p)
        {
            const auto& e = entries[p];
            if (e.kind == Kind::ignored)
                continue;

            const auto cells = e.cellsOf (s);
            float value = 0.0f;

            if (e.kind == Kind::shapedDepth)       value = cells.plain->load();
            else if (cells.d != nullptr)           value = (float) cells.d->load();
            else if (cells.f != nullptr)           value = cells.f->load();
            else if (cells.i != nullptr)           value = (float) cells.i->load();
            else if (cells.b != nullptr)           value = cells.b->load() ? 1.0f : 0.0f;

            visit (ids[(int) p], value);
        }
    }

    static int32_t toWhole (double value) noexcept
    {
        if (! std::isfinite (value))
            return 0;
        return (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, value);
    }

private:
    struct Entry
    {
        Kind kind;
        CellsOf cellsOf;
        AfterStore afterStore;
    };

    juce::StringArray ids;
    std::vector<Entry> entries;
    juce::HashMap<juce::String, int> positions;
    Shaper shaper;
};
