/* Declares a root class holding an immutable and a mutable dictionary beside a typed child
   declared before it. */
@interface Tc : NSObject

@property (nonatomic, assign) int z;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSDictionary* d;
@property (nonatomic, strong) NSMutableDictionary* m;
@property (nonatomic, strong) Tc* c;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

