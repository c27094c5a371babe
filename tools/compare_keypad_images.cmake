# Runs the keypad image tool into a fresh folder and compares each picture
# with the committed one.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_keypad_images failed")
endif()
foreach(name up down space up2x down2x space2x)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/resource/${name}.png ${EXPECTED}/resource/${name}.png
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/bundle/resource/${name}.png differs from what tools/make_keypad_images draws; run it again")
  endif()
endforeach()
