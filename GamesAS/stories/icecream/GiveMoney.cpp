/*
 * Takes two payments, each a round of waiting, tapping and playing. A per-frame watch lets the
 * customer walk in, then shows the wallet and plays its money clip; when that clip reaches its
 * stop, the watch cancels itself and a tap is accepted. The tap plays a payment clip, whose end
 * shows money in the bag and either starts the watch again or ends the step.
 */
#include "GamesAS/stories/icecream/GiveMoney.h"

#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

/// The customer who comes for the money, of those that the scene holds.
constexpr int customer = 2;
constexpr int payments = 2;

} // namespace

void GiveMoney::setHome(const ClipPtr& scene)
{
    m_scene = scene;
    Utilities::fillScreen(m_scene);
    m_wallet = m_scene->child("vollet");
    m_wallet->hide();
    m_arrow = m_scene->child("tapArrow");
    m_arrow->setIgnoresPointer(true);
    m_arrow->setPosition(m_wallet->position());
    m_arrow->hide();
    for (const char* money : {"MoneyBag.mon1", "MoneyBag.mon2"})
        m_scene->child(money)->hide();
    for (const char* payment : {"volletFinal.money1", "volletFinal.money2"}) {
        const ClipPtr clip = m_scene->child(payment);
        clip->gotoAndStop(1);
        clip->hide();
    }
    walkIn();
}

void GiveMoney::walkIn()
{
    const ClipPtr monster = m_scene->child("monster");
    monster->gotoAndStop(customer);
    m_wallet->gotoAndStop(m_counter + 1);
    m_money = m_wallet->child("money" + std::to_string(m_counter + 1));
    m_money->gotoAndStop(1);
    m_customer = monster->child("no" + std::to_string(customer));
    m_customer->gotoAndStop("walking");
    m_customer->child("walking")->gotoAndPlay(1);
    m_watch = m_step.everyFrame([this] { watch(); });
}

void GiveMoney::watch()
{
    if (m_customer->frameLabel() == "walking") {
        const ClipPtr walking = m_customer->child("walking");
        // Parking the clip on its last frame makes this test fail from then on, so the money is
        // started once.
        if (walking->currentFrame() == walking->totalFrames() - 1) {
            walking->gotoAndStop(walking->totalFrames());
            m_wallet->show();
            m_money->gotoAndPlay(1);
        }
    }
    if (m_money->currentFrame() == m_money->frameOf("stop")) {
        m_money->gotoAndStop("top");
        m_watch.cancel();
        m_tap = m_step.onTap(m_wallet, [this] { pay(); });
        m_arrow->show();
    }
}

void GiveMoney::pay()
{
    // A second tap while the payment plays would otherwise push the counter on too early.
    m_tap.cancel();
    ++m_counter;
    m_arrow->hide();
    // The watch that follows this payment finds the clip already on its stop, so the second tap is
    // offered without another walk.
    m_money->gotoAndStop("stop");
    const ClipPtr payment = m_scene->child("volletFinal.money" + std::to_string(m_counter));
    payment->show();
    payment->gotoAndPlay(1);
    m_step.atFrame(payment, payment->totalFrames(), m_step.once<>([this, payment] { paid(payment); }));
}

void GiveMoney::paid(const ClipPtr& payment)
{
    m_scene->child("MoneyBag.mon" + std::to_string(m_counter))->show();
    payment->gotoAndStop(payment->totalFrames());
    if (m_counter == payments)
        return finishWithVictory();
    m_watch = m_step.everyFrame([this] { watch(); });
}

} // namespace pipkinvale::stories
