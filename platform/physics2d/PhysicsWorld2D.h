#pragma once

// The simulation behind Physics2D and the 2D components (engine use): the physics library's world, the components
// in it by creation order, the layer collision matrix and the contact pairs whose callbacks wait for delivery.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/physics2d/ContactFilter2D.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine
{

class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;

namespace Detail
{

class PhysicsWorld2D
{
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// The one world, made on first use.
    static PhysicsWorld2D& Instance();
    /// The world when one is made and not being torn down; null otherwise (for destructors).
    static PhysicsWorld2D* Existing();
    /// Drops the world and every setting (tests).
    static void Reset();
    /// The next creation number of a body or collider.
    static uint64_t NextSerial();
    /// Creation numbers: the order of the simulation, its callbacks and its queries.
    static uint64_t SerialOf(const Rigidbody2D& body);
    static uint64_t SerialOf(const Collider2D& collider);
    /// Logs "[Physics2D] <type> '<name>': the <what> is not finite and was refused." when `finite` is false.
    static bool CheckFinite(bool finite, std::string_view type, const Component& component, std::string_view what);

    /// Changes when the library's world is made again (components from before hold stale handles).
    uint64_t Generation() const { return _generation; }
    /// The library's world (made when missing).
    b2World& World();

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// Builds the collider's shape again (after a size, offset or trigger change).
    void RebuildCollider(Collider2D& collider);

    Vector2 Gravity() const { return _gravity; }
    void SetGravity(Vector2 value);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { _queriesHitTriggers = value; }
    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);

    void Step(float seconds);
    void QueryPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& found);
    bool RayCast(Vector2 from, Vector2 to, int layerMask, Collider2D*& hit, Vector2& point, Vector2& normal,
                 float& fraction);
    void QueryOverlap(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& found);

    // Contact callbacks of the library (inside its step or while a shape is destroyed).
    void ContactBegan(b2Fixture& a, b2Fixture& b);
    void ContactEnded(b2Fixture& a, b2Fixture& b);
    bool ShouldCollide(const b2Fixture& a, const b2Fixture& b) const;

private:
    struct Key
    {
        uint64_t first = 0;
        uint64_t second = 0;
        friend bool operator==(const Key&, const Key&) = default;
        friend bool operator<(const Key& a, const Key& b)
        {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        }
    };
    struct Pair
    {
        uint64_t first = 0;
        uint64_t second = 0;
        Ptr<Collider2D> a;
        Ptr<Collider2D> b;
        bool solid = false;
        bool touching = false;
        bool entered = false;
    };
    enum class Message
    {
        Enter,
        Stay,
        Exit,
    };
    class Listener;
    class Filter;

    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    void SyncFromTransforms();
    void WriteToTransforms();
    void Deliver();
    void Send(Collider2D& receiver, Collider2D& other, const Pair& pair, Message message);
    void RefreshReceivers(Collider2D& collider);
    void ReadReceivers(Collider2D& collider, const GameObject& object, const GameObject* bodyObject);
    Pair* FindPair(Key key);
    bool MergeBegun();
    void RebuildKeys();
    void RefilterAll();
    void RenewWorldIfEmpty();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<Filter> _filter;
    uint64_t _generation = 1;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    // Sorted by the pair's creation numbers, their keys beside them (a search reads only keys); pairs begun in a
    // step wait in `_begun` until it ends.
    std::vector<Pair> _pairs;
    std::vector<Key> _pairKeys;
    std::vector<Pair> _begun;
    std::vector<Key> _begunKeys;
    std::vector<Pair> _merged;
    std::vector<Ptr<Component>> _receivers;
    std::array<uint32_t, 32> _collides{};
    Vector2 _gravity{0.0f, -9.81f};
    bool _queriesHitTriggers = true;
    bool _delivering = false;
    bool _closing = false;
};

} // namespace Detail

} // namespace Engine
