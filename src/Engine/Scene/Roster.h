#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{
/// The running components of one kind, in the order in which they began to run.
///
/// Such a component keeps a `Roster<T>::Seat`, and calls its `Hold` from `OnRunningChanged`.
template <class T>
class Roster
{
public:
    class Seat
    {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Hold(T& member, bool held)
        {
            Leave();
            if (!held)
                return;
            Compact();
            _member = &member;
            _index = State().Seats.size();
            State().Seats.push_back(this);
        }

    private:
        friend class Roster;

        void Leave()
        {
            if (!_member)
                return;
            State().Seats[_index] = nullptr;
            ++State().Gaps;
            _member = nullptr;
        }

        T* _member = nullptr;
        size_t _index = 0;
    };

    /// Members may come and go meanwhile. Those that come are not visited in this walk.
    template <class Function>
    static void ForEach(Function&& visit)
    {
        const Walk walk;
        const std::vector<Seat*>& seats = State().Seats;
        for (size_t i = 0, count = seats.size(); i < count; ++i)
            if (seats[i])
                visit(*seats[i]->_member);
    }

private:
    struct Table
    {
        std::vector<Seat*> Seats;
        size_t Gaps = 0;
        int Walks = 0;
    };

    struct Walk
    {
        Walk() { ++State().Walks; }
        ~Walk()
        {
            --State().Walks;
            Compact();
        }
    };

    static Table& State()
    {
        static Table table;
        return table;
    }

    static void Compact()
    {
        Table& table = State();
        if (table.Walks > 0 || table.Gaps * 2 <= table.Seats.size())
            return;
        std::erase(table.Seats, nullptr);
        for (size_t i = 0; i < table.Seats.size(); ++i)
            table.Seats[i]->_index = i;
        table.Gaps = 0;
    }
};
}
