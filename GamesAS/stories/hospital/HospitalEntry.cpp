/*
 * Leads the child through a tap on the van, a drag of the wheelchair and a tap on the door. Each
 * handler sets up the next step, so the door does not answer until the wheelchair has arrived. One
 * hand clip serves as the hint and is hidden between its two places.
 */
#include "GamesAS/stories/hospital/HospitalEntry.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Dragging.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int vanClosed = 7;
constexpr int vanOpen = 6;

constexpr const char* pickSound = "objectpicksound.mp3";
constexpr const char* doorSound = "Sounds/ambulance door close.mp3";
constexpr const char* dropSound = "Sounds/wheelchair drop impact.mp3";

} // namespace

void HospitalEntry::setHome(const ClipPtr& scene)
{
    Utilities::fillScreen(scene);
    m_van = scene->child("van");
    m_mon = scene->child("mon");
    m_door = scene->child("door");
    m_handMc = scene->child("handMc");
    m_handMc->setIgnoresPointer(true);

    m_van->gotoAndStop(vanClosed);
    // Though hidden, it is the target of the wheelchair's drag, and it is shown in the
    // wheelchair's place on arrival.
    m_mon->setVisible(false);
    m_vanTap = m_step.onTap(m_van, [this] { openVan(); });
}

void HospitalEntry::openVan()
{
    // A second tap would set up another drag of the same wheelchair.
    m_vanTap.cancel();
    // The doors slam whether or not the child stays for them.
    mixer().play(wholeStory(), doorSound);
    m_van->gotoAndStop(vanOpen);
    m_handMc->setVisible(false);

    // Looked up after the van has changed to its open frame, so the closed one need not hold it.
    const ClipPtr wheelchair = m_van->child("wheelchair");
    dragToTarget(m_step, wheelchair,
                 {.target = m_mon,
                  .onLift = [this] { mixer().play(m_step, pickSound); },
                  .onArrive = [this, wheelchair] { parkWheelchair(wheelchair); }});
}

void HospitalEntry::parkWheelchair(const ClipPtr& wheelchair)
{
    mixer().play(wholeStory(), dropSound);
    wheelchair->setVisible(false);
    m_mon->setVisible(true);
    m_handMc->setPosition(m_door->position());
    showAndPlay(m_handMc);
    m_step.onTap(m_door, [this] { finish(); });
}

} // namespace pipkinvale::stories
