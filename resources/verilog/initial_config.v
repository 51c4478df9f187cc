// Power-up sequencer: once reset is released it waits DELAY_CYCLES clocks for the supplies and
// the devices on the board to settle, starts the configuration with a one-cycle pulse and
// reports done when the configured block says it has finished.
// Brenvale support module, Corvanta.

module initial_config #(
    parameter DELAY_CYCLES = 500000  // 10 ms at 50 MHz
) (
    input  wire clk,
    input  wire reset_n,
    input  wire config_done,   // from the configured block: the configuration has finished
    output reg  start_config,  // one-cycle pulse that starts the configuration
    output reg  init_done      // high from the end of the configuration until the next reset
);

  function integer clog2;
    input integer value;
    integer rest;
    begin
      rest  = value - 1;
      clog2 = 0;
      while (rest > 0) begin
        clog2 = clog2 + 1;
        rest  = rest >> 1;
      end
    end
  endfunction

  localparam WIDTH = (DELAY_CYCLES > 1) ? clog2(DELAY_CYCLES + 1) : 1;

  localparam S_DELAY = 2'd0;  // waiting for the devices to settle
  localparam S_RUN = 2'd1;  // configuration started, waiting for it to finish
  localparam S_DONE = 2'd2;

  reg [      1:0] state;
  reg [WIDTH-1:0] count;

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      state        <= S_DELAY;
      count        <= {WIDTH{1'b0}};
      start_config <= 1'b0;
      init_done    <= 1'b0;
    end else begin
      start_config <= 1'b0;
      case (state)
        S_DELAY: begin
          if (count >= DELAY_CYCLES) begin
            start_config <= 1'b1;
            state        <= S_RUN;
          end else begin
            count <= count + 1'b1;
          end
        end
        S_RUN: begin
          // start_config is still high in the first cycle here, so a done left over from an
          // earlier run of the configured block cannot end this one.
          if (config_done && !start_config) begin
            init_done <= 1'b1;
            state     <= S_DONE;
          end
        end
        default: init_done <= 1'b1;
      endcase
    end
  end

endmodule
