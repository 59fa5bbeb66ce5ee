#pragma once

#include "GamesAS/stories/StoryMiniGame.h"
#include "GamesAS/stories/icecream/TruckMenu.h"

namespace pipkinvale::stories {

/// One layer of the ice cream as the truck serves it: where its pieces wait and how the child is shown.
struct TruckPhase {
    Course course;
    /// The child of the scene that holds the pieces.
    const char* group;
    /// The frame that plays around the group while the phase runs.
    const char* marker;
    /// Where the hint hand takes the wanted piece.
    const char* handTarget;
    const char* pickSound;
};

/// What makes one ice-cream truck unlike the other.
struct TruckKind {
    /// The child of `monsters` that plays every customer.
    const char* customer;
    std::vector<TruckPhase> phases;
    const char* eatingSound;
    /// The sundae's glass stays behind on the counter, and its scoop waits hidden; a cone is eaten whole.
    bool servesInGlass;
    /// The story plays its short victory after the truck, and goes straight on from the other.
    bool endsWithVictory;
};

/// Cones of two scoops and a topping.
extern const TruckKind IceCreamTruckNormal;
/// Sundaes of three scoops, a syrup and a topping, in a glass.
extern const TruckKind IceCreamTruckSundae;

/// Serving ice creams: three monsters come to the truck one after another, each thinking of an ice cream. The child
/// builds it layer by layer, dragging each piece onto it, and then carries it to the monster's mouth.
class IceCreamTruck : public SceneStep {
public:
    explicit IceCreamTruck(TruckKind kind);

private:
    void setHome(const ClipPtr& scene) override;

    // A customer
    void welcomeCustomer();
    void watchCustomer();
    void showOrder();
    void dress(const ClipPtr& iceCream) const;
    ClipPtr layersOf(const ClipPtr& iceCream) const;

    // Building the ice cream
    void startPhase(std::size_t phase);
    void showMarker(const char* marker);
    void offerPieces();
    void lift(const ClipPtr& piece);
    void drop(int number);
    void refuse(const ClipPtr& layer);
    void showAssemblyHint();

    // Serving it
    void serve();
    void showServeHint();
    void liftIceCream();
    void dropIceCream();
    void customerHasEaten();

    const TruckPhase& phase() const { return m_kind.phases[m_phase]; }
    ClipPtr group() const { return m_scene->child(phase().group); }
    ClipPtr wantedPiece() const;
    /// The frame of a layer with nothing on it: just after its pieces for a new order, its last after a refusal.
    int emptyFrame(const TruckPhase& phase, const ClipPtr& layer, bool afterRefusal) const;

    const TruckKind m_kind;
    std::vector<Course> m_menu;
    ClipPtr m_scene;
    ClipPtr m_monsters;
    ClipPtr m_customer;
    ClipPtr m_pointing;
    ClipPtr m_iceCream;
    ClipPtr m_hand;
    double m_monstersX = 0;
    Point m_iceCreamHome;

    Order m_order;
    std::size_t m_phase = 0;
    /// The first customer is shown how to build.
    bool m_indication = true;
    int m_count = 0;
    /// A wrong topping locks the plates until the customer has finished refusing it.
    bool m_platesWaitForRefusal = false;
    bool m_isServing = false;

    /// Everything of one customer.
    Scope m_customerScope{m_step};
    /// The presses of the pieces that the phase offers.
    Scope m_offer{m_customerScope};
    Scope m_hint{m_customerScope};
    Scope m_carrying{m_customerScope};
    /// A wrong layer on its way out, which a right piece cancels.
    Scope m_shrink{m_customerScope};
    Scope m_pulse{m_customerScope};
};

} // namespace pipkinvale::stories
