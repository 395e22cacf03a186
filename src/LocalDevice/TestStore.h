#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace LocalDevice
{
/// A store in which no money changes hands. Its prices, in US dollars, are the settings "price.<product>".
class TestStore
{
public:
    struct Order
    {
        std::string Id;
        std::string Product;
        std::string Payload;
        int64_t Date = 0;  ///< Milliseconds since 1970.
        bool IsConsumable = true;
        bool IsFinished = false;
    };

    /// A damaged ledger is set aside and reported.
    explicit TestStore(std::filesystem::path ledger);

    /// Takes two JSON lists. Orders that are not finished follow the answer: nobody listens for them earlier.
    void RequestProducts(const std::string& consumables, const std::string& others);

    /// The order is on the disk before it is answered.
    void Buy(const std::string& product, const std::string& payload);

    /// An id that is unknown or already finished changes nothing.
    void Finish(const std::string& orderId);

    void Restore() const;
    [[nodiscard]] bool Owns(const std::string& product) const;

private:
    /// False, with nothing changed, when the ledger cannot be written.
    bool Commit(std::vector<Order> orders);

    std::filesystem::path _ledger;
    std::vector<Order> _orders;                 ///< The unfinished ones, and those of products that last.
    std::map<std::string, bool> _isConsumable;  ///< For each product that has been listed.
};
}
