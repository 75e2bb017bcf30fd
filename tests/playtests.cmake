# The whole game, played. What is cheap is played in full; under the sanitizers a spread of it stands for the rest.

function(fern_playtest name)
  add_test(NAME playtest.${name} COMMAND playtest ${ARGN})
  # These take longest, so they start first.
  set_tests_properties(playtest.${name} PROPERTIES COST 10)
endfunction()

# A test of window_tests in a window of its own.
function(fern_window_test name filter)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/on_xvfb.sh $<TARGET_FILE:window_tests>
                                --gtest_filter=${filter})
  set_tests_properties(${name} PROPERTIES COST 50 ENVIRONMENT SDL_RENDER_VSYNC=0)
endfunction()

# The seasonal events add tiles to the boards, and windows and challenges to the menus.
set(days ordinary halloween christmas lunar_new_year)
set(ordinary --now 2025-06-10T12:00:00Z)
set(halloween --now 2025-10-28T12:00:00Z)
set(christmas --now 2025-12-26T12:00:00Z)
set(lunar_new_year --now 2025-02-03T12:00:00Z)

set(seed 0)
foreach(day IN LISTS days)
  math(EXPR seed "${seed} + 1")
  fern_playtest(every_job.${day} battles --abilities --seed ${seed} ${${day}})
  fern_playtest(monkey.fresh.${day} monkey --ticks 40000 --seed ${seed} ${${day}})
  fern_playtest(monkey.veteran.${day} monkey --ticks 40000 --seed ${seed} ${${day}} --veteran)
endforeach()

if(FERN_SANITIZE)
  # Each kind of job, and each thing that a board can hold.
  foreach(job Forest_40 Forest_80 Forest_120 Forest_130 Forest_150 Forest_300 arid_200 arid_210 Jungle_240 Swamp_250
              Swamp_260 Swamp_280 Swamp_370 Cold_390 Desert_10)
    fern_playtest(on_screen.${job} battles --job ${job} --abilities --screen ${halloween})
  endforeach()
else()
  # Each part plays every third battle.
  foreach(part 1 2 3)
    fern_playtest(on_screen.every_job.${part} battles --level 1 --abilities --screen --part ${part}/3)
  endforeach()
  # Frames mended in the window of a display that draws with the processor: the parts of the tour and the monkey side
  # by side, and the monkey again where SDL draws with the processor itself.
  math(EXPR last_part "${WINDOW_TOUR_PARTS} - 1")
  foreach(part RANGE ${last_part})
    fern_window_test(window.repairs.tour_${part} RepairsInTheWindow.EqualWholeFrames/Tour${part})
  endforeach()
  fern_window_test(window.repairs.monkey RepairsInTheWindow.EqualWholeFrames/MonkeyRun)
  fern_window_test(window.repairs.software RepairsInTheWindow.EqualWholeFrames/MonkeyRun:Resizing.*)
  set_tests_properties(window.repairs.software PROPERTIES ENVIRONMENT "SDL_RENDER_VSYNC=0;SDL_RENDER_DRIVER=software")
  # Each stop of the tour starts afresh, so parts of it run side by side, into a folder emptied first. The last part to
  # finish checks that between them they passed every screen.
  set(tour_parts 4)
  foreach(language en es ru)
    foreach(size 540x960 432x960 720x960)
      set(tour tour.${language}.${size})
      set(out ${CMAKE_BINARY_DIR}/tour/${language}-${size})
      add_test(NAME playtest.${tour}.begin COMMAND ${CMAKE_COMMAND} -E rm -rf ${out})
      set_tests_properties(playtest.${tour}.begin PROPERTIES FIXTURES_SETUP ${tour})
      foreach(part RANGE 1 ${tour_parts})
        fern_playtest(${tour}.${part} tour --part ${part}/${tour_parts} --lang ${language} --size ${size} --out ${out})
        set_tests_properties(playtest.${tour}.${part} PROPERTIES FIXTURES_REQUIRED ${tour})
      endforeach()
    endforeach()
  endforeach()
endif()

# The window resized and made to fill the screen while the game plays.
fern_window_test(window.resizing Resizing.*)

add_test(NAME playtest.command_line COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/playtest/command_line.sh $<TARGET_FILE:playtest>)
# The saves of the whole game on a real folder whose disk fails under it.
add_test(NAME playtest.disk_faults COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/saves/disk_faults.sh $<TARGET_FILE:playtest>
                                           $<TARGET_FILE:failing_lookups>)
# The real game, on progress that it cannot read, stops with its box.
add_test(NAME playtest.launch_box COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/on_xvfb.sh
                                          ${CMAKE_CURRENT_SOURCE_DIR}/saves/launch_box.sh $<TARGET_FILE:fern-hollows>
                                          $<TARGET_FILE:playtest> $<TARGET_FILE:failing_lookups>)
add_test(NAME real_window COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/real_window.sh $<TARGET_FILE:fern-hollows>
                                  $<TARGET_FILE:playtest>)
set_tests_properties(real_window PROPERTIES COST 100)
